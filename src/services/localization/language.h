#pragma once

#include <string_view>

namespace TansyBrook {

/// The member names are also the column names of the text tables and the stored form of the player's choice.
enum class Language {
    None = -1,
    English,
    Russian,
    ChineseTraditional,
    ChineseSimplified,
    Japanese,
    German,
    French,
    PortugueseBrazilian,
    Spanish,
    SpanishLatin,
    Italian,
    Korean,
    Turkish,
    Polish,
    Indonesian,
    Malay,
    Vietnamese,
};

namespace LanguageUtils {

/// The code that outside links carry in their paths. Throws for None.
std::string_view GetCountryCode(Language language);
/// The game's language for a system locale such as "ru_RU.UTF-8"; English when there is no better one.
Language FromSystemLocale(std::string_view locale);

} // namespace LanguageUtils
} // namespace TansyBrook
