#pragma once

#include "runtime/values/date_time.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A malformed pattern, or one that asks for an argument that was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to fill into a pattern.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArgument(char value) : _value(std::string(1, value)) {}
    template <std::integral T>
    FormatArgument(T value) : _value(static_cast<int64_t>(value)) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(const char* value) : _value(std::string(value)) {}
    FormatArgument(const void*) = delete;
    FormatArgument(DateTime value) : _value(value) {}
    FormatArgument(TimeSpan value) : _value(value) {}

    /// Texts ignore the specifier, dates and spans take their own patterns, and numbers take:
    ///
    ///     (none), G4   significant digits; by default 7 of a float and 15 of a double
    ///     F1, N0, P2   decimals: plain, with thousands grouped, as a percentage
    ///     D3, X8, x2   an integer padded with zeros: decimal, hexadecimal
    ///     R            the shortest text that reads back the same
    ///     #,##0.0#     a picture: 0 is a digit, # a digit if needed, % scales by 100, the rest is kept;
    ///                  "positive;negative;zero" gives each its own picture
    ///
    /// A half in the last place shown rounds away from zero.
    std::string ToString(std::string_view specifier = {}) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime, TimeSpan> _value;
};

/// Format, for a number of arguments known only at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that comes from content, such as a translated text. A place reads `{index[,width][:specifier]}`,
/// where a negative width aligns left; `{{` and `}}` are braces. Patterns written in code use fmt::format.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// One value by one specifier: `FormatValue(2.5f, "0.00")`.
inline std::string FormatValue(const FormatArgument& value, std::string_view specifier = {}) {
    return value.ToString(specifier);
}

} // namespace Engine
