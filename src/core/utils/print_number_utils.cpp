/*
 * Shortens a counter to a whole part, a few decimals and a suffix. A table of bands ties each
 * denominator to its suffix and to the format's digit limit. Print turns the multiplier into a
 * denominator, then cuts the digits in integer arithmetic, so no floating-point error reaches
 * them.
 */
#include "core/utils/print_number_utils.h"

#include "core/logging/log.h"
#include "core/utils/math_utils.h"
#include "runtime/text/format.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace TansyBrook::PrintNumberUtils {

namespace {

struct Band {
    int64_t Denominator;
    std::string_view Suffix;
    int Format::* MaxDigitsAfterDot;
};

// Must run from largest to smallest, since BandOf takes the first band that fits.
constexpr std::array<Band, 5> Bands{{
    {Peta, "Q", &Format::MaxDigitsAfterDotPeta},
    {Tera, "T", &Format::MaxDigitsAfterDotTera},
    {Giga, "B", &Format::MaxDigitsAfterDotGiga},
    {Mega, "M", &Format::MaxDigitsAfterDotMega},
    {Kilo, "K", &Format::MaxDigitsAfterDotKilo},
}};

/// More decimals than any denominator can supply.
constexpr int TooManyDigits = 15;

const Band& BandOf(int64_t value) {
    // Division truncates towards zero, so negative values find their band too: -2500000 / Mega is
    // -2. Values under 1000 fall back to the last band.
    const auto found = std::ranges::find_if(Bands, [&](const Band& band) { return value / band.Denominator != 0; });
    return found != Bands.end() ? *found : Bands.back();
}

} // namespace

std::string Print(int64_t value, int64_t limitToFormat, const Format& format) {
    return Print(value, limitToFormat, GetDefaultMultiplier(value), format);
}

std::string Print(int64_t value, int64_t limitToFormat, double multiplier, const Format& format) {
    // Converted before std::abs, which is undefined for the lowest int64_t. A limit under 1000 is
    // raised to 1000.
    if (std::abs(static_cast<float>(value)) < static_cast<float>(std::max(limitToFormat, Kilo)))
        return fmt::to_string(value);

    // A multiplier of 0.00100001 passes the check and gives about 999.99, which ceil lifts to
    // 1000.
    const auto denominator = static_cast<int64_t>(std::ceil(1 / CheckMultiplier(multiplier, value)));
    if (value / denominator == 0)
        return fmt::to_string(value);
    if (value % denominator == 0)
        return fmt::format("{}{}", value / denominator, GetSuffix(denominator));

    // The limit comes from the value's band, not the suffix: 1234567 under "K" gets two decimals,
    // "1234.56K". The clamp keeps unit * 10 within 64 bits.
    const int digits = std::clamp(GetMaxDigitsAfterDot(format, value), 0, TooManyDigits);
    const int64_t unit = MathUtils::PositivePow(10, digits);
    // A tenth of the last printed digit, so that one dropped digit remains for Ceil to look at. It
    // is 0 when the denominator cannot supply that many.
    const int64_t step = denominator / (unit * 10);
    if (step == 0)
        return fmt::to_string(value);

    const int64_t scaled = value / step;
    // 1234 with one decimal has the step 10, so scaled is 123 and kept is 12, or 13 with Ceil.
    // Whole part and decimals stay one number, so a carry passes through: 1990 gives "2K".
    const int64_t kept = std::abs(scaled / 10) + (format.roundMode == RoundMode::Ceil && scaled % 10 != 0);
    return fmt::format("{}{}{}{}", value < 0 ? "-" : "", kept / unit, FractionToString(kept % unit, digits),
                       GetSuffix(denominator));
}

double GetDefaultMultiplier(int64_t value) {
    return 1 / static_cast<double>(BandOf(value).Denominator);
}

double CheckMultiplier(double multiplier, int64_t value) {
    constexpr double Tolerance = 0.00001;
    const double exponent = -std::log10(multiplier);
    const double whole = std::ceil(exponent);
    // Zero, negative and NaN multipliers fail these comparisons and take the default.
    if (whole >= 3 && whole <= 15 && std::fmod(whole, 3) == 0 && whole - exponent <= Tolerance)
        return multiplier;
    Log::Error("incorrect multiplier: " + FormatValue(multiplier), LogMessageImportance::Low);
    return GetDefaultMultiplier(value);
}

std::string_view GetSuffix(int64_t denominator) {
    if (const Band& band = BandOf(denominator); band.Denominator == denominator)
        return band.Suffix;
    Log::Error(fmt::format("{} Failed to get suffix for denominator", denominator), LogMessageImportance::Low);
    return "U";
}

int GetMaxDigitsAfterDot(const Format& format, int64_t value) {
    return format.*BandOf(value).MaxDigitsAfterDot;
}

std::string FractionToString(int64_t fractionPart, int maxDigitsAfterDot) {
    const std::string text = fmt::format(".{:0{}}", fractionPart, std::max(maxDigitsAfterDot, 1));
    // When only zeros follow the point, the search gives npos, and npos + 1 is 0, so the point
    // goes too.
    return text.substr(0, text.find_last_not_of(".0") + 1);
}

} // namespace TansyBrook::PrintNumberUtils
