#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/format.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

/// One named value of an analytics event. All values travel as text: flags as "True" or "False", and the members of an
/// enumeration by name.
struct EventParameter {
    EventParameter(std::string key, std::optional<std::string> value, std::string valueIfEmpty = {},
                   bool important = true);
    template <class T>
        requires std::is_arithmetic_v<T>
    EventParameter(std::string key, T value) : EventParameter(std::move(key), FormatValue(value)) {}
    template <class E>
        requires std::is_enum_v<E>
    EventParameter(std::string key, E value) : EventParameter(std::move(key), EnumName(value)) {}

    /// A parameter that may go without a value; an empty text counts as none.
    static EventParameter Optional(std::string key, const FormatArgument& value, std::string valueIfEmpty = {});

    /// The value or, when there is none, the fallback. Logs an error if an important value is absent.
    std::optional<std::string> GetValue() const;
    /// "key: value", or nothing when there is no value.
    std::string ToString() const;
    bool operator==(const EventParameter&) const = default;

    std::string Key;
    std::optional<std::string> Value;
    /// Whether a missing value is an error.
    bool Important;
    std::string ValueIfEmpty;
};

using EventParameters = std::vector<EventParameter>;

} // namespace TansyBrook
