/*
 * Exercises trimming, case, splitting, replacing and UTF-8 repair on Cyrillic, empty and malformed
 * texts.
 */
#include "runtime/text/text.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(TextHelpers, WhiteSpaceAndCaseFollowUnicode) {
    EXPECT_EQ(Trim("\u00A0\t я б\u2003\n"), "я б");
    EXPECT_EQ(Trim("--", "-"), "");
    EXPECT_TRUE(IsBlank("\u3000 "));
    EXPECT_EQ(ToUpper("ёж straße"), "ЁЖ STRAßE");
    EXPECT_TRUE(EqualsIgnoreCase("Ёж", "ёЖ"));
    EXPECT_FALSE(EqualsIgnoreCase("Ёж", "ёжик"));
}

TEST(TextHelpers, SplitsAndReplacesAtTheEdges) {
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(Split("::a::b", "::", SplitOptions::RemoveEmpty), ElementsAre("a", "b"));
    // The first two letters become three and the search goes on behind them, so inserted text is
    // not replaced again.
    EXPECT_EQ(Replace("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(TextHelpers, MalformedUtf8BecomesReplacementCharacters) {
    // C0 can't begin a character, so both bytes are replaced singly; E2 82 is one cut-off
    // character and gives one mark.
    EXPECT_EQ(SanitiseUtf8("a\xFF-\xC0\x80-\xE2\x82"), "a\uFFFD-\uFFFD\uFFFD-\uFFFD");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aя€\U0001F33C") + char32_t{0xD800}), "aя€\U0001F33C\uFFFD");
    EXPECT_EQ(Utf16Length("aя\U0001F33C"), 4u);
}

} // namespace
} // namespace Engine
