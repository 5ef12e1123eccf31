/*
 * Loads small CSV tables into a localization service and looks up texts, variants and numbered
 * series. ServiceWith bypasses the loader, while the bundle test goes through it with a table on
 * disk. Faults inside a row are logged or tolerated, but a faulty table is refused as a whole.
 */
#include <set>

#include "services/localization/csv_localization_parser.h"
#include "services/localization/localization_loaders.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Localization = ServicesTest;

Ref<ILocalizationService> ServiceWith(std::string_view table) {
    const auto service = New<LocalizationService>(std::vector<Language>(), std::vector<Language>());
    service->AddLocalizations(CsvLocalizationParser::Load(table));
    return service;
}

TEST_F(Localization, ReadsATableAndFallsBackToTheKey) {
    // The row of bare commas is skipped, doubled quotes give one quote, and the last cell may hold
    // a line break and lack its closing quote.
    const auto texts = ServiceWith("Key,Russian,English\n,,\na,\"x, \"\"y\"\"\",\na,no,no\nb,1,\"open\nend");

    EXPECT_THAT(TakeErrors(), ElementsAre("Duplicate key=a, skipping"));
    EXPECT_EQ(texts->Localize("a"), "x, \"y\"");
    EXPECT_EQ(texts->Localize("c"), "[c]");
    // With true, a missing key comes back without brackets.
    EXPECT_EQ(texts->Localize("c", true), "c");
    texts->SetLanguage(Language::English);
    // An empty cell is a text of its own and doesn't fall back to the key.
    EXPECT_EQ(texts->Localize("a"), "");
    EXPECT_EQ(texts->Localize("b"), "open\nend");
    EXPECT_THROW(texts->SetLanguage(Language::German), std::logic_error);
}

TEST_F(Localization, AFaultyTableFailsWhole) {
    // Among the faults are a language in lower case, a row with too few cells and a language
    // listed twice.
    for (const char* table : {"Key,english\na,1", "Key,English,Russian\na,1", "Key,English,English\na,1,2", "K,0\na,1"})
        EXPECT_THROW(CsvLocalizationParser::Load(table), std::runtime_error) << table;
}

TEST_F(Localization, VariantsEndAtTheFirstGap) {
    // v.3 is missing, so v.4 is never drawn, and the base text is left out once variants exist. w
    // has no w.1, so it gives its base text.
    const auto texts = ServiceWith("Key,English\nv,base\nv.1,one\nv.2,two\nv.4,four\nw,plain\nw.4,far");
    std::set<std::string> seen;
    for (int draw = 0; draw < 50; ++draw)
        seen.insert(texts->LocalizeRandomVariant("v"));

    EXPECT_THAT(seen, ElementsAre("one", "two"));
    EXPECT_EQ(texts->LocalizeRandomVariant("w"), "plain");
}

TEST_F(Localization, ANumberedKeyWithoutATextOfItsOwnTakesThatOfItsSeries) {
    // A key's own text wins over the series. Otherwise the number fills {0}, unless it has a
    // leading zero, as in album07, or no series exists, as for plain3.
    const auto texts = ServiceWith("Key,English\nalbum{0},Album {0} ({0})\nalbum2,The Second\nplain,text");
    const std::pair<const char*, const char*> cases[] = {{"album2", "The Second"},        {"album7", "Album 7 (7)"},
                                                         {"album120", "Album 120 (120)"}, {"album", "[album]"},
                                                         {"album07", "[album07]"},        {"plain3", "[plain3]"}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(texts->Localize(key), text) << key;
    EXPECT_EQ(texts->Localize("album5", true), "Album 5 (5)");
}

TEST_F(Localization, ABrokenBundleTableIsNamedAndTheFallbackIsLoaded) {
    // An unknown language spoils this table; the error names it, and loading still ends with the
    // fallback texts in place.
    WriteContent("Localization/Texts.csv", "Key,Klingon\na,b");
    const auto texts = Resolve<ILocalizationService>();

    Await(Resolve<ILocalizationLoader>()->LoadAsync(texts));

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Klingon (text table Texts)")));
    EXPECT_EQ(texts->Localize("ui.common.continue"), "Continue");
}

TEST(Languages, FollowTheSystemLocale) {
    // The whole language part counts, so kok_IN is not taken for ko. Chinese is split by region,
    // and unlisted languages get English.
    const std::pair<const char*, Language> cases[] = {
        {"uk_UA.UTF-8", Language::Russian},     {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_CN", Language::ChineseSimplified}, {"kok_IN", Language::English},
        {"pl_PL", Language::English},           {"", Language::English}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageUtils::FromSystemLocale(locale), language) << locale;
}

} // namespace
} // namespace TansyBrook
