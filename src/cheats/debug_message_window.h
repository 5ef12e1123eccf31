#pragma once

#include <string>

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// A plain text for the testers, such as a report of a diagnostic command.
class DebugMessageWindow final : public Window {
public:
    explicit DebugMessageWindow(std::string message)
        : Window("UI/DebugMessageWindow/DebugMessageWindow"),
          MessageProperty(New<Property<std::string>>(std::move(message))) {}

    void OnOkButtonClick() { Destroy(); }

    const Ref<Property<std::string>> MessageProperty;
};

} // namespace TansyBrook
