/*
 * Maps languages to the codes used in links, and system locales to languages, by lookup in two
 * fixed tables whose order matters.
 */
#include "services/localization/language.h"

#include <array>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(Language, None, English, Russian, ChineseTraditional, ChineseSimplified, Japanese, German, French,
              PortugueseBrazilian, Spanish, SpanishLatin, Italian, Korean, Turkish, Polish, Indonesian, Malay,
              Vietnamese);

std::string_view LanguageUtils::GetCountryCode(Language language) {
    static constexpr std::array Codes = {"en", "ru", "cn", "cn", "jp", "de", "fr", "pt", "es",
                                         "es", "it", "kr", "tr", "pl", "id", "my", "vn"};
    // Entries must follow the order of the enum, where English is 0. None is -1, which becomes a
    // huge index and makes at() throw.
    return Codes.at(static_cast<size_t>(language));
}

Language LanguageUtils::FromSystemLocale(std::string_view locale) {
    using enum Language;
    static constexpr std::pair<std::string_view, Language> ByPrefix[] = {
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh", ChineseSimplified},
        {"fr", French},
        {"de", German},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"ru", Russian},
        {"uk", Russian},
        {"es", Spanish},
    };
    for (const auto& [prefix, language] : ByPrefix) {
        // The separator is sought only after the prefix: "zh_TW.UTF-8" is cut to "zh_TW" for the
        // first row, while "zh_CN" fits only "zh", which must therefore come after the longer
        // prefixes.
        if (locale.substr(0, locale.find_first_of("_.-@", prefix.size())) == prefix)
            return language;
    }
    return English;
}

} // namespace TansyBrook
