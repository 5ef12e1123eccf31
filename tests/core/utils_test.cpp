/*
 * Checks small helpers: shortened numbers, build information, angles, interpolation, powers and
 * MD5. Most are pure functions compared with fixed results; the tests that collect reported errors
 * or write content files use the game fixture.
 */
#include "core/utils/app_build_info.h"
#include "core/utils/math_utils.h"
#include "core/utils/md5_utils.h"
#include "core/utils/print_number_utils.h"
#include "runtime/data/json.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

using namespace testing;

using PrintNumberUtils::Print;

TEST(PrintNumberUtils, ShortensCounters) {
    // K keeps one decimal, larger units two, and trailing zeros go. The unit is chosen before
    // rounding, so 999'999 rounds up to 1000K and not to 1M. Negative numbers round by their size:
    // Ceil turns -1234 into -1.3K. The stray 1 in 1'230'001 is too small for Ceil to count.
    const std::tuple<int64_t, const char*, const char*> cases[] = {
        {999, "999", "999"},
        {1000, "1K", "1K"},
        {1050, "1K", "1.1K"},
        {999'999, "999.9K", "1000K"},
        {-1234, "-1.2K", "-1.3K"},
        {1'005'000, "1M", "1.01M"},
        {1'230'001, "1.23M", "1.23M"},
        {5'123'456'789, "5.12B", "5.13B"},
        {2'000'000'000'000, "2T", "2T"},
        {1'500'000'000'000'000, "1.5Q", "1.5Q"},
        {INT64_MIN, "-9223.37Q", "-9223.38Q"},
    };
    for (const auto& [value, floor, ceil] : cases) {
        EXPECT_EQ(Print(value), floor);
        EXPECT_EQ(Print(value, 0, {.roundMode = PrintNumberUtils::RoundMode::Ceil}), ceil);
    }
    // Numbers below the second argument are printed in full.
    EXPECT_EQ(Print(5000, 10'000), "5000");
    EXPECT_EQ(Print(1234, 0, 1e-6), "1234");
    // The third argument fixes the unit: 1e-6 keeps millions where billions would be chosen, and
    // leaves 1234 whole.
    EXPECT_EQ(Print(5'123'456'789, 0, 1e-6), "5123.45M");
}

using CoreUtilsTest = GameTest;

TEST_F(CoreUtilsTest, PrintingReportsABadMultiplierAndGoesOn) {
    EXPECT_EQ(Print(1234, 0, 1e-4), "1.2K");
    EXPECT_THAT(TakeErrors(), ElementsAre("incorrect multiplier: 0.0001"));
}

TEST_F(CoreUtilsTest, BuildInfoIsOptionalButMustBeWellFormed) {
    // A missing file gives an empty optional, whereas a malformed one throws.
    EXPECT_FALSE(AppBuildInfo::TryReadInfo());
    WriteContent("AppBuildInfo.json", R"({"BuildNumber": "42"})");
    EXPECT_EQ(AppBuildInfo::TryReadInfo().value().BuildNumber, "42");
    WriteContent("AppBuildInfo.json", "{");
    Restart();
    EXPECT_THROW(AppBuildInfo::TryReadInfo(), JsonError);
}

TEST(MathUtils, WrapsAnglesAndClampsLinesFromEitherEnd) {
    using namespace MathUtils;
    // 360 is a possible result for negative input, as -360 shows, while 720 gives 0. The centred
    // range includes 180 but not -180.
    for (const auto [angle, positive, centred] :
         {std::array{-360, 360, 0}, {720, 0, 0}, {-30, 330, -30}, {-180, 180, 180}, {190, 190, -170}}) {
        EXPECT_EQ(CorrectAngleTo_0_360(angle), positive);
        EXPECT_EQ(CorrectAngleTo_m180_p180(angle), centred);
    }
    EXPECT_FLOAT_EQ(GetZAngle_0_360(Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0)), 180);
    // The line passes through 10 at 4 and 20 at 2, so at 0 it reaches 10 + 10 * (0 - 4) / (2 - 4)
    // = 30.
    EXPECT_EQ(MathUtils::Lerp(10, 20, 4, 2, 0), 30);
    EXPECT_EQ(LerpClamp(10, 20, 4, 2, 0), 20);
    EXPECT_EQ(LerpClamp(10, 20, 4, 2, 5), 10);
    // With both ends at the same point there is no slope, and the middle value is returned.
    EXPECT_EQ(LerpClamp(10, 20, 1, 1, 5), 15);
    // A base of zero or less comes back unchanged whatever the exponent, so 0 to the power 0 is 0
    // here.
    EXPECT_THAT((std::array{PositivePow(2, 10), PositivePow(0, 0), PositivePow(-2, 3), PositivePow(5, -1)}),
                ElementsAre(1024, 0, -2, 1));
}

TEST(Md5Utils, TakesOtherScriptsAsQuestionMarks) {
    // The letter takes two bytes in UTF-8 but becomes a single question mark.
    EXPECT_EQ(Md5Utils::Calculate("aя"), Md5Utils::Calculate("a?"));
}

} // namespace
} // namespace TansyBrook
