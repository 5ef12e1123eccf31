/*
 * Decides what text a parameter yields when its value is missing. Absence is an empty optional,
 * which GetValue resolves to the fallback or to nothing.
 */
#include "analytics/event_parameter.h"

#include "core/logging/log.h"
#include "runtime/text/text.h"

namespace TansyBrook {

EventParameter::EventParameter(std::string key, std::optional<std::string> value, std::string valueIfEmpty,
                               bool important)
    : Key(std::move(key)), Value(std::move(value)), Important(important), ValueIfEmpty(std::move(valueIfEmpty)) {}

EventParameter EventParameter::Optional(std::string key, const FormatArgument& value, std::string valueIfEmpty) {
    // Only a text of length zero becomes absent; one made of spaces stays a value. With an empty
    // text and the fallback "unknown", GetValue later answers "unknown" and logs no error.
    std::optional<std::string> text = value.ToString();
    if (text->empty())
        text.reset();
    return {std::move(key), std::move(text), std::move(valueIfEmpty), false};
}

std::optional<std::string> EventParameter::GetValue() const {
    if (Value)
        return Value;
    // The error is logged even when a fallback then supplies the text.
    if (Important)
        Log::Error("Parameter '" + Key + "' is invalid. Empty, but important.", LogMessageImportance::Low);
    return IsBlank(ValueIfEmpty) ? std::nullopt : std::optional(ValueIfEmpty);
}

std::string EventParameter::ToString() const {
    // GetValue is called once and its result kept, because each call may log an error.
    const std::optional<std::string> value = GetValue();
    return value ? Key + ": " + *value : "";
}

} // namespace TansyBrook
