/*
 * Builds the events for resources gained and spent, and for the state of the energy meter. The
 * picture events reuse the general resource events and differ only in choosing the resource name
 * from the lock state. Direction is carried by the event's type, not by the sign of the amount.
 */
#include "analytics/events/resource_events.h"

#include "analytics/analytics_service.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

const char* PictureResource(bool isLocked) {
    return isLocked ? "LockedPicture" : "Picture";
}

} // namespace

DESCRIBE_ENUM(EnergyMetaStatus, full, empty, less_than_5, less_than_30, fill_window_open);

ResourceReceivedEvent::ResourceReceivedEvent(const std::string& resource, int amount,
                                             const AdditionalOperationInfo& info)
    : AnalyticsEventBase("ResourceReceived", {{"resource", resource}, {"amount", amount}}) {
    AddOperationInfo(info);
}

ResourceSpendEvent::ResourceSpendEvent(const std::string& resource, int amount, const AdditionalOperationInfo& info)
    : AnalyticsEventBase("ResourceSpend", {{"resource", resource}, {"amount", amount}}) {
    AddOperationInfo(info);
}

// A change of -5 becomes a spend of 5, and a change of 0 becomes a receipt of 0. The change must
// be above the lowest int, whose negation doesn't fit.
Ref<IEvent> ResourceChangeEvent(const std::string& resource, int change, const AdditionalOperationInfo& info) {
    if (change < 0)
        return New<ResourceSpendEvent>(resource, -change, info);
    return New<ResourceReceivedEvent>(resource, change, info);
}

PicturesReceivedEvent::PicturesReceivedEvent(int amount, bool isLocked, const AdditionalOperationInfo& info)
    : ResourceReceivedEvent(PictureResource(isLocked), amount, info) {}

// The amount isn't negated here, unlike in ResourceChangeEvent, so callers pass it as a positive
// number.
PicturesSpendEvent::PicturesSpendEvent(int amount, bool isLocked, const AdditionalOperationInfo& info)
    : ResourceSpendEvent(PictureResource(isLocked), amount, info) {}

void SendPicturesReceivedEvent(IAnalyticsService& analytics, int lockedAmount, int unlockedAmount,
                               const AdditionalOperationInfo& info) {
    // Zero and negative counts send nothing: 0 locked and 3 unlocked give a single event for
    // "Picture".
    if (lockedAmount > 0)
        analytics.SendEvent<PicturesReceivedEvent>(lockedAmount, true, info);
    if (unlockedAmount > 0)
        analytics.SendEvent<PicturesReceivedEvent>(unlockedAmount, false, info);
}

EnergyMetaEvent::EnergyMetaEvent(EnergyMetaStatus status) : AnalyticsEventBase("EnergyMeta", {{"status", status}}) {}

} // namespace TansyBrook
