/*
 * Assembles an event's parameters and turns them into an attribution event, a validity verdict or
 * readable text. FillParameters joins the event's own parameters with the provider's base ones,
 * and both the conversion and the validation start from it. The base parameters are fetched anew
 * each time, so two calls on one event may differ.
 */
#include "analytics/analytics_event.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/analytics_settings.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "standins/attribution/attribution_event.h"

namespace TansyBrook {
namespace {

// A missing value and an empty string count as the same.
bool HasValue(const EventParameter& parameter) {
    return parameter.Value && !parameter.Value->empty();
}

void RequireKey(const EventParameter& parameter) {
    if (parameter.Key.empty())
        throw std::invalid_argument("Key is empty");
}

// Fails only for an important parameter without a value, and then logs instead of throwing.
bool CheckValue(const EventParameter& parameter) {
    if (HasValue(parameter) || !parameter.Important)
        return true;
    Log::Exception(std::invalid_argument("[" + parameter.Key + "] Value is empty, but parameter marked as important."));
    return false;
}

} // namespace

AnalyticsEventBase::AnalyticsEventBase(std::string id, EventParameters parameters, BaseParameters place)
    : _id(std::move(id)), _parameters(std::move(parameters)), _place(place) {}

void AnalyticsEventBase::FillParameters(EventParameters& parameters) const {
    if (_place == BaseParameters::First)
        _parametersProvider->GetParameters(parameters);
    // OwnParameters returns a copy, so moving out of it leaves the event's stored parameters whole
    // and the event can be filled again.
    std::ranges::move(OwnParameters(), std::back_inserter(parameters));
    if (_place == BaseParameters::Last)
        _parametersProvider->GetParameters(parameters);
}

// Throws on an empty key, unlike a missing important value, which is logged and doesn't stop the
// event.
AttributionEvent AnalyticsEventBase::ToAttributionEvent(const AttributionEventTokens& tokens) const {
    EventParameters parameters;
    FillParameters(parameters);
    AttributionEvent event{tokens.Of(_id), {}};
    for (EventParameter& parameter : parameters) {
        RequireKey(parameter);
        CheckValue(parameter);
        std::string& value = HasValue(parameter) ? *parameter.Value : parameter.ValueIfEmpty;
        // An empty value with the fallback "none" is sent as "none"; with an empty fallback too,
        // the parameter is left out.
        if (!value.empty())
            event.CallbackParameters.emplace_back(std::move(parameter.Key), std::move(value));
    }
    return event;
}

bool AnalyticsEventBase::Validate() const {
    EventParameters parameters;
    FillParameters(parameters);
    // Stops at the first bad parameter, so later ones go unlogged. The guard turns the exception
    // for an empty key into a failed check.
    return std::ranges::all_of(parameters, [](const EventParameter& parameter) {
        return Log::Guard([&] { RequireKey(parameter); }) && CheckValue(parameter);
    });
}

std::string AnalyticsEventBase::ToString() const {
    std::string text = "[" + ClassName() + "]\n";
    // Own parameters are printed even when empty, and without their fallback; base ones that give
    // no text are skipped below.
    for (const EventParameter& parameter : OwnParameters())
        text += parameter.Key + ": " + parameter.Value.value_or("") + ";\n";
    text += "<b>==Base==</b>\n";

    EventParameters base;
    _parametersProvider->GetParameters(base);
    for (const EventParameter& parameter : base) {
        if (const std::string line = parameter.ToString(); !line.empty())
            text += line + '\n';
    }
    return text;
}

void AnalyticsEventBase::Add(const EventParameters& parameters) {
    _parameters.insert(_parameters.end(), parameters.begin(), parameters.end());
}

// Appends to what the constructor passed, so these follow the event's own parameters.
void AnalyticsEventBase::AddOperationInfo(const AdditionalOperationInfo& info) {
    Add({{"reason", info.Reason}, Optional("context", info.Context, "none")});
    for (const auto& [key, value] : info.Parameters)
        _parameters.push_back(Optional(key, value));
}

} // namespace TansyBrook
