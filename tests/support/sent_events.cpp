/*
 * Turns the events kept by the mock analytics service into text that tests can compare. All three
 * functions go through Take, which empties the service's list, so events that a filter passes over
 * are lost to later calls as well.
 */
#include "support/sent_events.h"

#include "analytics/analytics_event.h"
#include "analytics/mock_analytics_service.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

std::vector<Ref<IEvent>> Take() {
    return std::exchange(RootContainer().Resolve<MockAnalyticsService>()->SentEvents, {});
}

} // namespace

std::vector<std::string> TakeSentEvents() {
    std::vector<std::string> lines;
    for (const Ref<IEvent>& sent : Take()) {
        const auto event = sent.As<AnalyticsEventBase>();
        // An event of another type gives just its class name. The reference holds for this turn of
        // the loop, as the list grows again only in the next.
        std::string& line = lines.emplace_back(event ? event->EventId() : sent->ClassName());
        for (const EventParameter& parameter : event ? event->OwnParameters() : EventParameters())
            line += " " + parameter.Key + "=" + parameter.Value.value_or(parameter.ValueIfEmpty);
    }
    return lines;
}

std::vector<std::string> TakeSentEvents(const std::string& eventId) {
    std::vector<std::string> events = TakeSentEvents();
    // The space after the id keeps `Energy` from matching "EnergyMeta status=full"; an event
    // without parameters is the bare id.
    std::erase_if(events,
                  [&](const std::string& event) { return !event.starts_with(eventId + " ") && event != eventId; });
    return events;
}

std::vector<std::string> TakeSentValues(const std::string& eventId, const std::string& key) {
    std::vector<std::string> values;
    for (const Ref<IEvent>& sent : Take()) {
        const auto event = sent.As<AnalyticsEventBase>();
        if (!event || event->EventId() != eventId)
            continue;
        // An event without this key adds nothing, so the result can be shorter than the number of
        // events.
        for (const EventParameter& parameter : event->OwnParameters()) {
            if (parameter.Key == key)
                values.push_back(parameter.Value.value_or(parameter.ValueIfEmpty));
        }
    }
    return values;
}

} // namespace TansyBrook
