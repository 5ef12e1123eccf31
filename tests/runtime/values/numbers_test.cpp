/*
 * Tries rounding, saturation, checked arithmetic and parsing at the limits of their types.
 */
#include "runtime/values/numbers.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Numbers, RoundsHalvesToEvenAndNeverOverflows) {
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
                ElementsAre(0, 2, 2, -2));
    // This is 2147483648, one more than an int32_t holds.
    EXPECT_EQ(SaturatingCast<int32_t>(0x1p31f), INT32_MAX);
    EXPECT_EQ(SaturatingCast<int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(SaturatingCast<int32_t>(NAN), 0);
    EXPECT_EQ(SaturatingCast<uint8_t>(-1), 0);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    // The true quotient, 2147483648, doesn't fit, so the result wraps back to INT32_MIN instead of
    // trapping.
    EXPECT_EQ(CheckedDivide(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(CheckedRemainder(-7, 2), -1);
    EXPECT_THROW(CheckedRemainder(1, 0), std::domain_error);
    EXPECT_THROW(CheckedIndex(-1, 3), std::out_of_range);
}

TEST(Numbers, ParsesOnlyWholeTexts) {
    EXPECT_EQ(TryParse<int>(" +12\n"), 12);
    EXPECT_EQ(TryParse<float>("-.5e1"), -5.0f);
    EXPECT_EQ(TryParse<bool>(" FALSE "), false);
    // Signs without digits, separators and overflow give nothing, not a partial number.
    for (const char* text : {"", "+", "+-1", "1 2", "1.0", "1,5", "0x1", "2147483648"})
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
}

} // namespace
} // namespace Engine
