/*
 * Turns changes of resources and items into analytics events. Setup subscribes to three static
 * events, and from then on the handlers run by themselves whenever one is raised. Both handlers
 * drop the same set of reasons before they send anything.
 */
#include "tracking/resource_tracker.h"

#include "analytics/analytics_service.h"
#include "analytics/events/resource_events.h"
#include "model/adventures/items_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resource_data.h"

namespace TansyBrook {
namespace {

// Start values, cheats and level-up changes are kept out of the statistics. The last reason is an
// enum value, so it is turned into its name to compare with the text in Reason.
bool IsIgnored(const AdditionalOperationInfo& info) {
    return info.Reason == ResourceChangeReasons::Initialization || info.Reason == ResourceChangeReasons::Cheat ||
           info.Reason == EnumName(ResourceChangeReason::ExperienceLevelUp);
}

} // namespace

void ResourceChangeAnalyticsController::Setup() {
    ResourceData::OnResourceChangedEvent().Subscribe(this, &ResourceChangeAnalyticsController::OnResourceChanged);
    // Items share the handler of resources, so both arrive as the same kind of event.
    ItemData::OnItemChangedEvent().Subscribe(this, &ResourceChangeAnalyticsController::OnResourceChanged);
    ResourceData::OnResourceBoundsEvent().Subscribe(this, &ResourceChangeAnalyticsController::OnResourceBounds);
}

void ResourceChangeAnalyticsController::OnResourceChanged(const std::string& resource, int change,
                                                          const AdditionalOperationInfo& info) {
    if (!IsIgnored(info))
        _analytics->SendEvent(ResourceChangeEvent(resource, change, info));
}

void ResourceChangeAnalyticsController::OnResourceBounds(ResourceType type, bool isFull,
                                                         const AdditionalOperationInfo& info) {
    // Other resource types raise this event too, but only gameplay energy is reported.
    if (type == ResourceType::GameplayEnergy && !IsIgnored(info))
        _analytics->SendEvent<EnergyMetaEvent>(isFull ? EnergyMetaStatus::full : EnergyMetaStatus::empty);
}

} // namespace TansyBrook
