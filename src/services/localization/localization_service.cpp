#include "services/localization/localization_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

/// Variants may be numbered from 0, 1, 2 or 3.
constexpr int FirstIndexLimit = 4;

std::string VariantKey(std::string_view keyBase, int index) {
    return fmt::format("{}.{}", keyBase, index);
}

} // namespace

bool LocalizationService::CheckLanguageSupported(Language language) const {
    return std::ranges::find(_supported, language) != _supported.end();
}

void LocalizationService::SetLanguage(Language language) {
    if (language == _current)
        return;
    if (!CheckLanguageSupported(language))
        throw std::logic_error("Unsuported language");
    _current = language;
    OnCurrentLanguageChanged.Raise();
}

void LocalizationService::SetDefaultLanguage() {
    if (_supported.empty())
        throw NoSupportedLanguagesAvailableException();
    SetLanguage(_supported.front());
}

void LocalizationService::AddLocalizations(const LocalizationTable& newLocalizations) {
    if (_supported.empty()) {
        if (!newLocalizations.Empty()) {
            for (const auto& [language, text] : *newLocalizations.begin()->second.Translations)
                _supported.push_back(language);
        }
        SetDefaultLanguage();
    }
    for (const auto& [key, data] : newLocalizations)
        _table.Set(key, data);
    OnLocalizationUpdated.Raise();
}

std::string LocalizationService::Localize(std::string_view key, bool optional) const {
    const LocalizationData* data = _table.Find(std::string(key));
    if (const std::string* text = data ? data->Translations->Find(_current) : nullptr)
        return *text;
    if (optional)
        return std::string(key);
    OnTextMissing.Raise(key);
    return fmt::format("[{}]", key);
}

std::string LocalizationService::LocalizeRandomVariant(std::string_view keyBase, bool optional) const {
    const auto [count, first] = CountLocalizationVariants(keyBase);
    if (count == 0)
        return Localize(keyBase, optional);
    return Localize(VariantKey(keyBase, Random::Shared().Range(first, first + count)));
}

LocalizationService::Variants LocalizationService::CountLocalizationVariants(std::string_view keyBase) const {
    Variants variants;
    while (variants.FirstIndex < FirstIndexLimit && !_table.Contains(VariantKey(keyBase, variants.FirstIndex)))
        ++variants.FirstIndex;
    while (variants.FirstIndex < FirstIndexLimit &&
           _table.Contains(VariantKey(keyBase, variants.FirstIndex + variants.Count)))
        ++variants.Count;
    return variants;
}

} // namespace TansyBrook
