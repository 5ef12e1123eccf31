/*
 * Fills the two language lists and keeps one ready item selected. A tap travels from the item
 * through its callback to OnItemClick, then to Select, which updates the marks, the localization
 * service and the stored setting. The panel does not hide itself: it calls _onClose and leaves
 * that to its owner.
 */
#include "settings/language_panel.h"

#include "engine/host/stored_settings.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(LanguageItem, Context) {
    PROPERTY(Name);
    PROPERTY(IsSelectedProperty);
    COMMAND(OnClick);
}

DESCRIBE(LanguagePanel, Context) {
    PROPERTY(IsActiveProperty);
    PROPERTY(IsComingSoonAvailable);
    PROPERTY(ReadyItems);
    PROPERTY(ComingSoonItems);
    COMMAND(OnCloseLanguagePanelClick);
}

std::string LanguageItem::Name() const {
    return EnumName(Language);
}

void LanguagePanel::Setup() {
    for (const Language language : _localization->NotSupportedLanguages())
        ComingSoonItems->Add(New<LanguageItem>(language));
    const Callback<void(Ref<LanguageItem>)> onClick(this, &LanguagePanel::OnItemClick);
    for (const Language language : _localization->SupportedLanguages()) {
        const auto item = New<LanguageItem>(language, onClick);
        ReadyItems->Add(item);
        // Goes through Select, so building the panel also sets the current language again and
        // stores it.
        if (language == _localization->CurrentLanguage())
            Select(item);
    }
}

void LanguagePanel::OnItemClick(const Ref<LanguageItem>& item) {
    // A tap on the language in use changes nothing and leaves the panel open.
    if (item == _selectedItem)
        return;
    Select(item);
    // After Select, because the settings window reads the current language anew in this callback.
    _onClose();
}

void LanguagePanel::Select(const Ref<LanguageItem>& item) {
    // Nothing is selected yet on the first call, made from Setup.
    if (_selectedItem)
        _selectedItem->IsSelectedProperty->SetValue(false);
    _selectedItem = item;
    item->IsSelectedProperty->SetValue(true);
    _localization->SetLanguage(item->Language);
    StoredSettings::Current().SetString("Language", item->Name());
}

} // namespace TansyBrook
