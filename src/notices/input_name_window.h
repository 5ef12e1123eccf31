#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// Asks for a name, such as a pet's.
class InputNameWindow final : public Window {
public:
    InputNameWindow(Callback<void(std::string)> onDone, bool canBeClosed, std::string defaultName);
    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    /// Does nothing while the name is not valid.
    void OnDoneButtonClick();
    void Close();

    const Ref<Property<std::string>> Input;
    const Ref<Property<bool>> IsValid = New<Property<bool>>();
    const bool CanBeClosed;

private:
    void CheckInput();

    Callback<void(std::string)> _onDone;
};

} // namespace TansyBrook
