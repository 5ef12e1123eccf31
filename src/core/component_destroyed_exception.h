#pragma once

#include <stdexcept>

namespace TansyBrook {

/// A scene component was asked for its state after its object had been destroyed.
class ComponentDestroyedException : public std::logic_error {
public:
    ComponentDestroyedException() : std::logic_error("The component has been destroyed") {}
};

} // namespace TansyBrook
