/*
 * Formats single values by specifier and whole patterns with places, and expects FormatError for
 * malformed ones.
 */
#include "runtime/text/format.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(FormatPatterns, ShowsNumbersBySpecifier) {
    // Halves round away from zero by the decimal digits shown: 2.675 gives 2.68 although its
    // binary value is slightly lower. A result that rounds to zero loses its minus sign, and 0.2
    // takes the third section for the same reason.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0.1f + 0.2f, "", "0.3"},
        {1e7f, "", "1E+07"},
        {0.00001, "", "1E-05"},
        {INT64_MIN, "", "-9223372036854775808"},
        {2.675, "F2", "2.68"},
        {99.96f, "F1", "100.0"},
        {-0.04f, "F1", "0.0"},
        {0.5, "F0", "1"},
        {0.006, "F2", "0.01"},
        {-1234567, "N0", "-1,234,567"},
        {0.1234f, "P2", "12.34%"},
        {-7, "D3", "-007"},
        {-1, "X", "FFFFFFFF"},
        {10, "x2", "0a"},
        {5, "00", "05"},
        {123, "00", "123"},
        {1.5f, "0.##", "1.5"},
        {2.0f, "0.##", "2"},
        {0.25, "#.0", ".3"},
        {1234.5, "x#,##0.00' km'", "x1,234.50 km"},
        {0.256, "0%", "26%"},
        {930, "00:00", "09:30"},
        {3, "+0;-0;none", "+3"},
        {-3, "+0;(0);none", "(3)"},
        {0.2, "+0;-0;none", "none"},
        {NAN, "F1", "NaN"},
        {true, "", "True"},
    };
    for (const auto& [value, specifier, expected] : cases)
        EXPECT_EQ(FormatValue(value, specifier), expected) << specifier;
}

TEST(FormatPatterns, FillsPlacesAndRefusesBrokenPatterns) {
    // Width counts characters, not bytes: the two-byte "я" gets two spaces for a width of 3.
    EXPECT_EQ(Format("{{{1}}} {0,3}|{0,-3}|{2:HH:mm}", "я", 7, DateTime(2024, 1, 2, 3, 4)), "{7}   я|я  |03:04");
    // There is only argument 0, and D refuses a fraction such as 1.5.
    for (const char* pattern : {"{1}", "{", "a}", "{}", "{x}", "{-1}", "{0,x}", "{0,2000000000}", "{0:D}"})
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
}

} // namespace
} // namespace Engine
