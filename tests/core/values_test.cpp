/*
 * Checks the small value types by themselves: how operation info prints, how versions and their
 * ranges compare, how numeric ranges clamp and how stored forms are read. Rewritten serves the
 * last group by passing JSON through a type and back, so one string comparison covers both
 * directions.
 */
#include "core/operation_info.h"
#include "core/value_ranges.h"
#include "core/version.h"
#include "runtime/types/serializer.h"
#include "runtime/values/date_time.h"
#include "runtime/values/guid.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

using namespace testing;

TEST(OperationInfo, PrintsInheritedParametersFirst) {
    const std::string context = CombinedContextUtilities::CombineContext(" ", "Shop", "\t", " Gold");
    const AdditionalOperationInfo base("Buy", context, {{"a", "1"}});
    // A blank first part prints as three question marks, a later blank one is left out, and the
    // space before Gold stays. The escape keeps the compiler from seeing a trigraph.
    EXPECT_EQ(AdditionalOperationInfo(base, {{"b", ""}}).ToString(),
              "reason: Buy; context: ??\?>Shop> Gold; a: 1; b: ");
    EXPECT_EQ(base.ChangeContext("Bank").ToString(true), "reason: Buy; \ncontext: Bank; \na: 1");
}

using VersionTest = GameTest;

TEST_F(VersionTest, ComparesAsNumbersAndReportsPartsThatAreNot) {
    EXPECT_GT(Version("1.10"), Version("1.9"));
    EXPECT_EQ(Version("1.02"), Version("1.2.0"));
    EXPECT_LT(Version("1.x"), Version("2"));
    EXPECT_FALSE(Version("").Exists());
    EXPECT_TRUE(Version("0.0").Exists());
    // The first parts, 1 and 2, settle the order, so the x is not reported.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // The empty middle part is no number: the comparison logs an error and answers equal.
    EXPECT_EQ(Version("1..2").CompareTo("1.2"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(_, "1..2 ? 1.2"));
}

TEST(Version, RangesMatchByTheirBrackets) {
    // Which of 1, 1.9.9 and 2 match.
    const std::pair<const char*, const char*> cases[] = {
        {"[1.0,2.0)", "yyn"},   {"v ( 1.0 , 2.0 ] x", "nyy"}, {"(,)", "yyy"},
        {"[1.5,]", "nyy"},      {"(1.0,1.0)", "nnn"},         {"[2.0,1.0]", "invalid"},
        {"1.0,2.0", "invalid"}, {"[1.a,2]", "invalid"},       {"[1,2,3]", "invalid"},
        {"", "invalid"},
    };
    for (const auto& [text, expected] : cases) {
        const VersionRange range(text);
        std::string matches;
        for (const char* version : {"1", "1.9.9", "2"})
            matches += range.IsMatch(Version(version)) ? 'y' : 'n';
        // A range counts as invalid only if it also matches nothing; (1.0,1.0) is valid yet empty.
        EXPECT_EQ(!range.IsValid && matches == "nnn" ? "invalid" : matches, expected) << text;
    }
}

TEST(ValueRanges, CollapseInsteadOfTurningInsideOut) {
    // Taking 6 off both ends would give 6 to 4, so both meet in the middle, at 5.
    EXPECT_EQ((FloatRange{0, 10}.Expanded(-6)), (FloatRange{5, 5}));
    EXPECT_EQ((FloatRange{5, 1}.Clamp(3)), 5);
    EXPECT_EQ((FloatRange{5, 1}.Clamp(7)), 1);
    // 200 does not fit a signed byte and wraps to 200 - 256 = -56.
    EXPECT_EQ(Vector3(Vector3Byte(glm::ivec3(200, -1, 127))), Vector3(-56, -1, 127));
}

template <class T>
std::string Rewritten(std::string_view text) {
    return ToJson(FromJson<T>(Json::Parse(text))).Dump();
}

TEST(ValueTypes, HaveStoredForms) {
    EXPECT_EQ(Rewritten<FloatRange>("[1, 2.5]"), R"({"Min":1.0,"Max":2.5})");
    EXPECT_EQ(Rewritten<Version>(R"("1.20")"), R"("1.20")");
    EXPECT_EQ(Rewritten<DateTime>(R"("2025-01-31")"), R"("2025-01-31T00:00:00Z")");
    EXPECT_EQ(Rewritten<TimeSpan>("90"), R"("00:01:30")");
    EXPECT_THROW(Rewritten<IntRange>("[1]"), SerializationError);
    EXPECT_THROW(Rewritten<Guid>(R"("tansy")"), SerializationError);
}

} // namespace
} // namespace TansyBrook
