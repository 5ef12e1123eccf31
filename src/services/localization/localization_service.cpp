/*
 * Finds texts by key in the current language and merges new tables into the one it holds. Localize
 * tries the key's own text, then that of its number series, and last falls back to the key itself.
 * Random variants are found by probing numbered keys, and the picked key goes back through
 * Localize. Nothing is cached, so a change of language or table shows in the next lookup.
 */
#include "services/localization/localization_service.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

/// Variants may be numbered from 0, 1, 2 or 3.
constexpr int FirstIndexLimit = 4;

std::string VariantKey(std::string_view keyBase, int index) {
    return fmt::format("{}.{}", keyBase, index);
}

/// What stands for the number in the key and the texts of a series.
constexpr std::string_view SeriesNumber = "{0}";

/// The key of the series that "<base><number>" belongs to, "<base>{0}", and its number; none without a number.
std::optional<std::pair<std::string, std::string_view>> SeriesOf(std::string_view key) {
    // For "album.12" digits is 6, which gives "album.{0}" and "12", the latter a view into key. An
    // empty key or one of digits alone wraps npos to 0 and has no series; nor has a number that
    // starts with 0, as in "album.0".
    const size_t digits = key.find_last_not_of("0123456789") + 1;
    if (digits == 0 || digits == key.size() || key[digits] == '0')
        return std::nullopt;
    return std::pair(std::string(key.substr(0, digits)) + std::string(SeriesNumber), key.substr(digits));
}

std::string WithNumber(std::string text, std::string_view number) {
    for (size_t at = text.find(SeriesNumber); at != std::string::npos; at = text.find(SeriesNumber, at + number.size()))
        text.replace(at, SeriesNumber.size(), number);
    return text;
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
    // Raised after the store, so that handlers read the new language; asking for the current one
    // raises nothing.
    OnCurrentLanguageChanged.Raise();
}

void LocalizationService::SetDefaultLanguage() {
    if (_supported.empty())
        throw NoSupportedLanguagesAvailableException();
    SetLanguage(_supported.front());
}

void LocalizationService::AddLocalizations(const LocalizationTable& newLocalizations) {
    // Without languages from the constructor, the first entry's translations name them, and the
    // first becomes the default. An empty table leaves the list empty, so SetDefaultLanguage
    // throws before _table is touched.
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

// Null for an unknown key and also for one without a text in the current language.
const std::string* LocalizationService::FindText(std::string_view key) const {
    const LocalizationData* data = _table.Find(std::string(key));
    return data ? data->Translations->Find(_current) : nullptr;
}

std::string LocalizationService::Localize(std::string_view key, bool optional) const {
    if (const std::string* text = FindText(key))
        return *text;
    if (const auto series = SeriesOf(key)) {
        if (const std::string* text = FindText(series->first))
            return WithNumber(*text, series->second);
    }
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
    // The keys .1, .2 and .4 give FirstIndex 1 and Count 2, since a gap ends the run. When none of
    // 0 to 3 exists, FirstIndex stops at 4 and Count stays 0.
    Variants variants;
    while (variants.FirstIndex < FirstIndexLimit && !_table.Contains(VariantKey(keyBase, variants.FirstIndex)))
        ++variants.FirstIndex;
    while (variants.FirstIndex < FirstIndexLimit &&
           _table.Contains(VariantKey(keyBase, variants.FirstIndex + variants.Count)))
        ++variants.Count;
    return variants;
}

} // namespace TansyBrook
