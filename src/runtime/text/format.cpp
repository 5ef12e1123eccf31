/*
 * Fills patterns such as "{0,8:F2}" with values. FormatList copies the plain text and hands each
 * place to FillPlace, which picks the argument, formats it through FormatArgument::ToString and
 * pads it. ToString selects a FormatAs overload by the type held. Decimal holds a number's digits
 * and does the rounding; a standard specifier or, failing that, a Picture then decides the layout.
 * Malformed places and unsuitable specifiers throw FormatError.
 */
#include "runtime/text/format.h"

#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int MaxPrecision = 99;
// Keeps a pattern from asking for huge padding, and rules out the lowest int, which std::abs could
// not negate.
constexpr int MaxWidth = 10'000;

/// A number as decimal digits, so that rounding acts on what a reader sees: 2.675 rounds to 2.68.
class Decimal {
public:
    // The minus sign is trimmed from the text, as negating the lowest int64_t would overflow. The
    // point is set before Normalise, while the trailing zeros are still there: 1500 has its point
    // at 4 and keeps only "15".
    explicit Decimal(int64_t value) : _isNegative(value < 0), _digits(Trim(fmt::to_string(value), "-")) {
        _point = static_cast<int>(_digits.size());
        Normalise();
    }

    Decimal(double value, int significantDigits) : _isNegative(value < 0) {
        // Scientific notation yields exactly the digits asked for and the power of ten. 2.675 with
        // 15 digits reads "2.67500000000000e+00", so the digits become "2675" and the point 1,
        // although the double itself lies slightly below 2.675.
        const auto parts = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
        _digits = Replace(parts[0], ".", "");
        _point = Parse<int>(parts[1]) + 1;
        Normalise();
    }

    bool IsZero() const { return _digits.empty(); }
    bool IsNegative() const { return _isNegative; }
    std::string Sign() const { return _isNegative ? "-" : ""; }
    int Exponent() const { return _point - 1; }

    void ScaleByPowerOfTen(int power) { _point += IsZero() ? 0 : power; }
    void RoundToDecimals(int decimals) { RoundToDigits(_point + decimals); }

    // Keeps the first digits, up to the count, and looks only at the first one dropped. A negative
    // count means that the value is less than a tenth of a unit in the last place, hence zero.
    void RoundToDigits(int count) {
        if (count >= std::ssize(_digits))
            return;
        const bool roundsUp = count >= 0 && _digits[count] >= '5';
        _digits.resize(std::max(count, 0));
        if (roundsUp) {
            // Nines at the end carry into the digit before them, and as trailing zeros are not
            // stored, they are simply dropped. When nothing is left, a new leading digit is
            // needed: 9.99 to one decimal goes from "99" to "0" with the point at 2, then to "1",
            // which reads as 10.
            _digits.erase(_digits.find_last_not_of('9') + 1);
            if (_digits.empty()) {
                _digits = "0";
                ++_point;
            }
            ++_digits.back();
        }
        Normalise();
    }

    // Starting left of the first digit pads with zeros: 5 with at least three digits runs from -2
    // to 1 and gives "005". With a minimum of 0, a value below one gives no text.
    std::string Whole(int minDigits) const { return Digits(std::min(0, _point - minDigits), _point); }

    /// The point and the decimals, or nothing when there are none.
    std::string Fraction(int minDigits) const {
        const std::string digits = Digits(_point, std::max<int>(_point + minDigits, std::ssize(_digits)));
        return digits.empty() ? "" : "." + digits;
    }

private:
    // Positions outside the stored digits read as zero, which supplies both the padding and the
    // zeros that Normalise dropped.
    std::string Digits(int from, int to) const {
        std::string text;
        for (int i = from; i < to; ++i)
            text += i >= 0 && i < std::ssize(_digits) ? _digits[i] : '0';
        return text;
    }

    void Normalise() {
        _digits.erase(_digits.find_last_not_of('0') + 1);
        if (IsZero()) {
            // A negative number that rounds to zero loses its sign, so -0.001 with two decimals
            // shows as 0.00.
            _isNegative = false;
            _point = 0;
        }
    }

    bool _isNegative;
    std::string _digits;
    /// How many of the digits stand before the decimal point.
    int _point = 0;
};

std::string GroupThousands(std::string digits) {
    // Goes from right to left, so that an inserted comma does not shift the positions still to
    // come: "1234567" takes one at 4, then one at 1.
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3)
        digits.insert(position, ",");
    return digits;
}

std::string FormatFixed(Decimal number, int decimals, bool isGrouped) {
    number.RoundToDecimals(decimals);
    return number.Sign() + (isGrouped ? GroupThousands(number.Whole(1)) : number.Whole(1)) + number.Fraction(decimals);
}

std::string FormatGeneral(Decimal number, int digits) {
    number.RoundToDigits(digits);
    // Read after rounding, which can raise it: 9999.9 to 4 digits becomes 10000, whose exponent 4
    // reaches the digit count, so it shows as "1E+04".
    const int exponent = number.Exponent();
    const bool isScientific = exponent >= digits || exponent <= -5;
    if (isScientific)
        number.ScaleByPowerOfTen(-exponent);
    return number.Sign() + number.Whole(1) + number.Fraction(0) +
           (isScientific ? fmt::format("E{:+03}", exponent) : "");
}

/// A custom number pattern such as "x#,##0.0#".
struct Picture {
    explicit Picture(std::string_view pattern) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const char symbol = pattern[i];
            if (symbol == '0' || symbol == '#') {
                AddDigit(symbol == '0');
            } else if (symbol == '.' && !HasPoint && pattern.find_first_of("0#", i) == i + 1) {
                // A point counts as the decimal point only when a digit place follows at once and
                // none was found before; otherwise it is literal text.
                HasPoint = true;
            } else if (symbol == ',' && !HasPoint && Literals.size() > 1) {
                IsGrouped = true;
            } else if (symbol == '\'' || symbol == '"') {
                const size_t end = std::min(pattern.find(symbol, i + 1), pattern.size());
                Literals.back() += pattern.substr(i + 1, end - i - 1);
                i = end;
            } else if (symbol == '\\') {
                Literals.back() += pattern.substr(++i, 1);
            } else {
                Scale += symbol == '%' ? 2 : 0;
                Literals.back() += symbol;
            }
        }
    }

    void AddDigit(bool isRequired) {
        Literals.emplace_back();
        if (!HasPoint) {
            // Once a "0" has been seen, each later whole place counts as required too, so "0##"
            // asks for at least 3 digits.
            MinWholeDigits += isRequired || MinWholeDigits > 0;
            return;
        }
        ++MaxDecimals;
        if (isRequired)
            MinDecimals = MaxDecimals;
    }

    Decimal Round(Decimal number) const {
        // Scaling comes first, so that rounding acts on the percentage: 0.12345 with "0.0%"
        // becomes 12.345, then 12.3.
        number.ScaleByPowerOfTen(Scale);
        number.RoundToDecimals(MaxDecimals);
        return number;
    }

    /// The magnitude of a rounded number.
    std::string Fill(const Decimal& number) const {
        if (Literals.size() == 1)
            return Literals.front();
        std::string whole = number.Whole(MinWholeDigits);
        if (IsGrouped) {
            whole = GroupThousands(whole);
        } else {
            // Literals between digit places, as in "00:00", are counted off from the right.
            const auto places = std::ssize(Literals) - 1 - MaxDecimals;
            const auto digits = std::ssize(whole);
            // Inserting from the right keeps the positions further left valid. 930 in "00:00" is
            // first "0930"; the colon stands before the third of 4 places, so it goes in at 4 - 2
            // = 2 and gives "09:30".
            for (ptrdiff_t fromRight = 1; fromRight < places; ++fromRight)
                whole.insert(std::max<ptrdiff_t>(digits - fromRight, 0), Literals[places - fromRight]);
        }
        return Literals.front() + whole + number.Fraction(MinDecimals) + Literals.back();
    }

    /// The text before each digit place, and after the last.
    std::vector<std::string> Literals{1};
    int MinWholeDigits = 0;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    int Scale = 0;
    bool HasPoint = false;
    bool IsGrouped = false;
};

std::string FormatPicture(const Decimal& number, std::string_view pattern) {
    const std::vector<std::string> sections = Split(pattern, ';');
    const auto has = [&](size_t section) { return section < sections.size() && !sections[section].empty(); };
    // The negative section brings its own marks, so no minus sign is added for it; without one,
    // the sign goes before the whole picture.
    const bool usesNegativeSection = number.IsNegative() && has(1);
    const Picture picture(sections[usesNegativeSection ? 1 : 0]);
    const Decimal rounded = picture.Round(number);
    // The zero section is chosen after rounding, so -0.004 in "0.00;(0.00)" shows as "0.00",
    // without brackets.
    if (rounded.IsZero())
        return Picture(sections[has(2) ? 2 : 0]).Fill(rounded);
    return (usesNegativeSection ? "" : rounded.Sign()) + picture.Fill(rounded);
}

/// A letter with an optional precision, such as "F2".
struct StandardSpecifier {
    static std::optional<StandardSpecifier> TryRead(std::string_view text) {
        if (text.empty())
            return StandardSpecifier{'G'};
        const auto letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
        const std::string_view digits = text.substr(1);
        // Anything but digits after the letter makes the text a picture, so "x#,##0" is not taken
        // for hexadecimal.
        if (!Contains("DFGNPRX", letter) || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        const std::optional<int> precision = TryParse<int>(digits);
        return StandardSpecifier{letter, precision > MaxPrecision ? MaxPrecision : precision};
    }

    char Letter;
    std::optional<int> Precision;
};

std::string FormatDecimal(Decimal number, std::string_view specifier, int defaultDigits) {
    const auto standard = StandardSpecifier::TryRead(specifier);
    if (!standard)
        return FormatPicture(number, specifier);
    const int decimals = standard->Precision.value_or(2);
    switch (standard->Letter) {
    case 'F': return FormatFixed(number, decimals, false);
    case 'N': return FormatFixed(number, decimals, true);
    case 'P': number.ScaleByPowerOfTen(2); return FormatFixed(number, decimals, true) + "%";
    case 'G':
    case 'R': return FormatGeneral(number, standard->Precision > 0 ? *standard->Precision : defaultDigits);
    default: throw FormatError(fmt::format("The specifier \"{}\" is only for integers", specifier));
    }
}

std::string FormatAs(int64_t value, std::string_view specifier) {
    const Decimal number(value);
    if (const auto standard = StandardSpecifier::TryRead(specifier)) {
        const int digits = std::max(standard->Precision.value_or(1), 1);
        if (standard->Letter == 'D')
            return number.Sign() + number.Whole(digits);
        if (standard->Letter == 'X') {
            // A negative number that fits 32 bits shows its 32-bit pattern: "x" turns -1 into
            // "ffffffff" rather than 16 digits.
            const uint64_t bits = std::in_range<int32_t>(value) ? static_cast<uint32_t>(value) : value;
            const std::string hex = fmt::format("{:0{}x}", bits, digits);
            return specifier.front() == 'X' ? ToUpper(hex) : hex;
        }
    }
    // This is 19, as many digits as the largest int64_t has, so without a precision an integer is
    // neither rounded nor written with an exponent.
    return FormatDecimal(number, specifier, std::numeric_limits<int64_t>::digits10 + 1);
}

template <std::floating_point T>
std::string FormatAs(T value, std::string_view specifier) {
    constexpr int Digits = std::same_as<T, float> ? 7 : 15;
    // Infinity and NaN have no digits for Decimal to split, so they bypass the specifier.
    if (!std::isfinite(value) || EqualsIgnoreCase(specifier, "R"))
        return ShortestText(value);
    return FormatDecimal(Decimal(value, Digits), specifier, Digits);
}

std::string FormatAs(const std::string& text, std::string_view) {
    return text;
}

std::string FormatAs(DateTime time, std::string_view pattern) {
    return time.ToString(pattern);
}

std::string FormatAs(TimeSpan span, std::string_view pattern) {
    return span.ToString(pattern);
}

[[noreturn]] void ThrowBadPattern(std::string_view pattern, std::string_view problem) {
    throw FormatError(fmt::format("The pattern \"{}\" {}", pattern, problem));
}

/// `place` is what stands between the braces.
std::string FillPlace(std::string_view pattern, std::string_view place, std::span<const FormatArgument> arguments) {
    const size_t colon = place.find(':');
    // Only the part before the first colon is split at commas, which leaves a specifier such as
    // "#,##0" or "HH:mm" whole.
    const std::vector<std::string> numbers = Split(place.substr(0, colon), ',');
    const auto index = TryParse<uint32_t>(numbers[0]);
    const auto width = numbers.size() > 1 ? TryParse<int>(numbers[1]) : 0;
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth || numbers.size() > 2)
        ThrowBadPattern(pattern, fmt::format("has the malformed place {{{}}}", place));
    if (*index >= arguments.size())
        ThrowBadPattern(pattern, fmt::format("asks for argument {} but was given {}", *index, arguments.size()));

    const std::string text = arguments[*index].ToString(colon == std::string_view::npos ? "" : place.substr(colon + 1));
    // A text wider than the width is kept in full. For "{0,8:F2}" and 3.14159 the text is "3.14",
    // so four spaces go before it.
    const std::string padding(std::max(std::abs(*width) - SaturatingCast<int>(Utf16Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view specifier) const {
    return std::visit([&](const auto& value) { return FormatAs(value, specifier); }, _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        if (symbol != '{' && symbol != '}') {
            text += symbol;
        } else if (pattern.substr(i + 1).starts_with(symbol)) {
            text += pattern[++i];
        } else if (const size_t end = pattern.find('}', i); symbol == '{' && end != std::string_view::npos) {
            text += FillPlace(pattern, pattern.substr(i + 1, end - i - 1), arguments);
            i = end;
        } else {
            ThrowBadPattern(pattern, "has an unmatched brace");
        }
    }
    return text;
}

} // namespace Engine
