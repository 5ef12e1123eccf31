/*
 * Delivers keyed events to their observers and renders the event data as text for the log.
 */
#include "core/events/global_events.h"

#include "core/logging/log.h"
#include "runtime/text/format.h"

namespace TansyBrook {
namespace {

constexpr std::string_view WithValue = "[GlobalEventData | EventKey: {0} | Value: {1}]";

} // namespace

std::string GlobalEventData::ToString() const {
    return "[GlobalEventData | EventKey: " + EventKey + "]";
}

std::string StringGlobalEventData::ToString() const {
    return Format(WithValue, EventKey, Value);
}

std::string FloatGlobalEventData::ToString() const {
    return Format(WithValue, EventKey, Value);
}

void GlobalEventsService::RaiseEvent(std::string_view key, const Ref<GlobalEventData>& eventData) {
    if (!eventData)
        throw std::invalid_argument("eventData");
    // The key is stamped first because both the log text and the lookup read it. Raising the same
    // object again under another key overwrites it.
    eventData->EventKey = key;
    if (_useLog)
        Log::Trace(eventData->ToString());
    // Using find means that raising a key nobody has subscribed to adds no entry.
    if (const auto found = _observers.find(eventData->EventKey); found != _observers.end())
        found->second.Raise(eventData);
}

} // namespace TansyBrook
