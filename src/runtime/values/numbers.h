#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// Converts to an integer, dropping any fraction. A value out of range gives the nearest end, and NaN gives 0.
template <std::integral To, class From>
    requires std::is_arithmetic_v<From>
constexpr To SaturatingCast(From value) {
    constexpr To Lowest = std::numeric_limits<To>::min();
    constexpr To Highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value)
            return 0;
        return value <= static_cast<From>(Lowest)    ? Lowest
               : value >= static_cast<From>(Highest) ? Highest
                                                     : static_cast<To>(value);
    } else {
        return std::cmp_less(value, Lowest)       ? Lowest
               : std::cmp_greater(value, Highest) ? Highest
                                                  : static_cast<To>(value);
    }
}

template <std::integral T>
constexpr T SaturatingAdd(T left, std::type_identity_t<T> right) {
    T sum{};
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The nearest whole number; a half goes to the even neighbour, so 0.5 gives 0, and 1.5 and 2.5 give 2.
template <std::floating_point T>
T RoundHalfToEven(T value) {
    return std::nearbyint(value);
}

/// Rounds half to even, keeping `digits` decimals.
double RoundHalfToEven(double value, int digits);

// These three saturate.
inline int32_t RoundToInt(double value) {
    return SaturatingCast<int32_t>(RoundHalfToEven(value));
}
inline int32_t FloorToInt(double value) {
    return SaturatingCast<int32_t>(std::floor(value));
}
inline int32_t CeilToInt(double value) {
    return SaturatingCast<int32_t>(std::ceil(value));
}

[[noreturn]] void ThrowIndexOutOfRange(int64_t index, size_t size);
[[noreturn]] void ThrowDivisionByZero();

/// An index that came from data, ready for use; throws std::out_of_range unless it is from 0 to below `size`.
inline size_t CheckedIndex(int64_t index, size_t size) {
    if (index < 0 || static_cast<size_t>(index) >= size)
        ThrowIndexOutOfRange(index, size);
    return static_cast<size_t>(index);
}

template <class List>
decltype(auto) CheckedAt(List& list, int64_t index) {
    return list[CheckedIndex(index, std::size(list))];
}

/// Integer division that throws std::domain_error for a zero divisor, and wraps where the processor would trap.
template <std::signed_integral T>
T CheckedDivide(T dividend, std::type_identity_t<T> divisor) {
    if (divisor == 0)
        ThrowDivisionByZero();
    return static_cast<T>(divisor == -1 ? -dividend : dividend / divisor);
}

template <std::signed_integral T>
T CheckedRemainder(T dividend, std::type_identity_t<T> divisor) {
    return static_cast<T>(dividend - CheckedDivide(dividend, divisor) * divisor);
}

/// Reads a bool ("true" or "false" in any case), a 32- or 64-bit integer, a byte, a float or a double. Allows white
/// space around it and a leading sign; the decimal separator is always the point. None when it is out of range.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// Like TryParse, but throws std::invalid_argument, quoting the text.
template <class T>
T Parse(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "3", "1e+30", "NaN", "-Infinity".
std::string ShortestText(float value);
std::string ShortestText(double value);

} // namespace Engine
