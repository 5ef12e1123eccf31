#pragma once

#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// A line of text that shows over everything for a moment and takes no input.
class INativeToasts : public virtual Object {
public:
    virtual void ShowShortToast(std::string text) = 0;
    virtual void ShowLongToast(std::string text) = 0;
};

} // namespace TansyBrook
