#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TansyBrook::PrintNumberUtils {

constexpr int64_t Kilo = 1000;
constexpr int64_t Mega = Kilo * Kilo;
constexpr int64_t Giga = Kilo * Mega;
constexpr int64_t Tera = Kilo * Giga;
constexpr int64_t Peta = Kilo * Tera;

enum class RoundMode { Ceil, Floor };

struct Format {
    int MaxDigitsAfterDotKilo = 1;
    int MaxDigitsAfterDotMega = 2;
    int MaxDigitsAfterDotGiga = 2;
    int MaxDigitsAfterDotTera = 2;
    int MaxDigitsAfterDotPeta = 2;
    /// Ceil looks only at the first digit that is dropped.
    RoundMode roundMode = RoundMode::Floor;
};

/// A counter in short form: 1234 as "1.2K", 3450000 as "3.45M". A value below `limitToFormat` is printed in full.
std::string Print(int64_t value, int64_t limitToFormat = Kilo, const Format& format = {});
/// The multiplier picks the suffix, from 1e-3 for "K" to 1e-15 for "Q".
std::string Print(int64_t value, int64_t limitToFormat, double multiplier, const Format& format = {});

double GetDefaultMultiplier(int64_t value);
/// The multiplier if it has a suffix; otherwise reports it and gives the value's default.
double CheckMultiplier(double multiplier, int64_t value);
/// Reports a denominator that has no suffix, and gives "U" for it.
std::string_view GetSuffix(int64_t denominator);
int GetMaxDigitsAfterDot(const Format& format, int64_t value);
/// The point and the decimals without trailing zeros: with two digits, 5 gives ".05", 50 gives ".5" and 0 nothing.
std::string FractionToString(int64_t fractionPart, int maxDigitsAfterDot);

} // namespace TansyBrook::PrintNumberUtils
