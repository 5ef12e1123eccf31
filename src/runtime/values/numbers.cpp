/*
 * Parses bools and numbers from text, prints real numbers, and holds the out-of-line helpers that
 * throw for bad indices and zero divisors. Parse is built on TryParse and only turns a missing
 * result into an exception. Numbers go through std::from_chars and fmt, so the locale has no
 * effect.
 */
#include "runtime/values/numbers.h"

#include "runtime/text/text.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

template <std::floating_point T>
std::string ShortestRealText(T value) {
    // fmt would write "nan" and "inf". TryParse still reads these spellings back, because
    // std::from_chars ignores their case.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return fmt::to_string(value);
}

} // namespace

double RoundHalfToEven(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // Scaling can overflow, as with 1e300 and 10 digits; the value is then returned unchanged, as
    // are NaN and infinity. Otherwise 0.125 with 2 digits becomes 12.5, then 12, then 0.12.
    return std::isfinite(value * scale) ? RoundHalfToEven(value * scale) / scale : value;
}

void ThrowIndexOutOfRange(int64_t index, size_t size) {
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, size));
}

void ThrowDivisionByZero() {
    throw std::domain_error("Division by zero");
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    if constexpr (std::same_as<T, bool>) {
        const bool isTrue = EqualsIgnoreCase(trimmed, "true");
        return isTrue || EqualsIgnoreCase(trimmed, "false") ? std::optional(isTrue) : std::nullopt;
    } else {
        // std::from_chars takes no leading plus, so one is skipped. It stays in "+-5", which would
        // otherwise pass as -5.
        const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
        const char* end = trimmed.data() + trimmed.size();
        T value{};
        const auto result = std::from_chars(trimmed.data() + hasPlus, end, value);
        // Both tests are needed: the error code catches 300 for a byte, and the end pointer
        // catches leftovers as in "12px".
        return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
    }
}

template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text))
        return *value;
    const char* kind = std::same_as<T, bool> ? "true or false" : std::integral<T> ? "an integer in range" : "a number";
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
}

// The template bodies live only here, so a type must be listed below before other files can link
// against its parsing.
#define INSTANTIATE_PARSING(T)                                                                                         \
    template std::optional<T> TryParse<T>(std::string_view);                                                           \
    template T Parse<T>(std::string_view)

INSTANTIATE_PARSING(bool);
INSTANTIATE_PARSING(uint8_t);
INSTANTIATE_PARSING(int32_t);
INSTANTIATE_PARSING(uint32_t);
INSTANTIATE_PARSING(int64_t);
INSTANTIATE_PARSING(uint64_t);
INSTANTIATE_PARSING(float);
INSTANTIATE_PARSING(double);

std::string ShortestText(float value) {
    return ShortestRealText(value);
}

std::string ShortestText(double value) {
    return ShortestRealText(value);
}

} // namespace Engine
