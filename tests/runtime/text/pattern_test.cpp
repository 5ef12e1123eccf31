/*
 * Matches, replaces and splits by whole characters rather than bytes, and refuses an unclosed
 * group.
 */
#include "runtime/text/pattern.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Pattern, FindsReplacesAndSplitsByCharacters) {
    const auto match = Pattern(R"((\d+)(x)?-(\w+))").Find("№ 12-ёж");
    ASSERT_TRUE(match);
    // The optional group that matched nothing keeps its place as an empty text, so later numbers
    // don't shift.
    EXPECT_THAT(match->Groups, ElementsAre("12-ёж", "12", "", "ёж"));
    EXPECT_EQ(Pattern(R"((\w)=(\d))").Replace("a=1, b=2.", "$2$$$1"), "1$a, 2$b.");
    EXPECT_EQ(Pattern("").Replace("ёж", "-"), "-ё-ж-");
    EXPECT_THAT(Pattern("(,)|;").Split("a,b;"), ElementsAre("a", ",", "b", ""));
    EXPECT_TRUE(Pattern("Ж", Pattern::Case::Ignored).IsMatch("\xFFж"));
    EXPECT_THROW(Pattern("(a"), PatternError);
}

} // namespace
} // namespace Engine
