#pragma once

#include "binding/collection.h"
#include "binding/property.h"
#include "runtime/types/inject.h"
#include "services/localization/language.h"

namespace TansyBrook {

class ILocalizationService;

class LanguageItem final : public Context {
public:
    /// A language that is only announced has no click handler.
    explicit LanguageItem(TansyBrook::Language language, Callback<void(Ref<LanguageItem>)> onClick = {})
        : Language(language), _onClick(std::move(onClick)) {}

    std::string Name() const;
    void OnClick() { _onClick(this); }

    const TansyBrook::Language Language;
    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();

private:
    Callback<void(Ref<LanguageItem>)> _onClick;
};

/// The list of languages within the settings window. Picking one switches the game to it and stores the choice.
class LanguagePanel final : public Context {
public:
    explicit LanguagePanel(Callback<void()> onClose) : _onClose(std::move(onClose)) {}

    bool IsComingSoonAvailable() const { return ComingSoonItems->Count() > 0; }
    void OnCloseLanguagePanelClick() { _onClose(); }

    const Ref<Property<bool>> IsActiveProperty = New<Property<bool>>();
    const Ref<Collection<LanguageItem>> ReadyItems = New<Collection<LanguageItem>>();
    const Ref<Collection<LanguageItem>> ComingSoonItems = New<Collection<LanguageItem>>();

private:
    void Setup() override;
    void OnItemClick(const Ref<LanguageItem>& item);
    void Select(const Ref<LanguageItem>& item);

    Inject<ILocalizationService> _localization;
    Callback<void()> _onClose;
    Ref<LanguageItem> _selectedItem;
};

} // namespace TansyBrook
