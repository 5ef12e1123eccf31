#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// Asks for a name, such as a pet's. The caller gives the title's text key, which says whose name it is.
class InputNameWindow final : public Window {
public:
    /// What Done accepts: a name, neither blank nor the word "name"; or any text that is not empty.
    enum class Rule { Name, AnyText };

    InputNameWindow(std::string titleKey, Callback<void(std::string)> onDone, bool canBeClosed, std::string defaultName,
                    Rule rule = Rule::Name);
    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    /// Does nothing while the name is not valid.
    void OnDoneButtonClick();
    void Close();

    const std::string TitleKey;
    const Ref<Property<std::string>> Input;
    const Ref<Property<bool>> IsValid = New<Property<bool>>();
    const bool CanBeClosed;
    const Rule InputRule;

private:
    void CheckInput();

    Callback<void(std::string)> _onDone;
};

} // namespace TansyBrook
