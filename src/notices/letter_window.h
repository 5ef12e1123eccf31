#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// A sealed envelope under a title, which a tap puts away. Its creation is deferred.
class LetterWindow : public Window {
public:
    explicit LetterWindow(std::string titleKey) : Window("Letter/Window", true) {
        TitleLocalizationKeyProperty->SetValue(std::move(titleKey));
    }

    const Ref<Property<std::string>> TitleLocalizationKeyProperty = New<Property<std::string>>();

protected:
    /// For a letter with a template of its own.
    LetterWindow(std::string templatePath, bool asyncUseIsAssumed)
        : Window(std::move(templatePath), asyncUseIsAssumed) {}
};

} // namespace TansyBrook
