#pragma once

#include "analytics/analytics_event.h"
#include "core/operation_info.h"

namespace TansyBrook {

class IAnalyticsService;

struct ResourceReceivedEvent : AnalyticsEventBase {
    ResourceReceivedEvent(const std::string& resource, int amount, const AdditionalOperationInfo& info);
};

/// The amount is positive.
struct ResourceSpendEvent : AnalyticsEventBase {
    ResourceSpendEvent(const std::string& resource, int amount, const AdditionalOperationInfo& info);
};

/// A spend for a negative change, and otherwise a receipt.
Ref<IEvent> ResourceChangeEvent(const std::string& resource, int change, const AdditionalOperationInfo& info);

struct PicturesReceivedEvent : ResourceReceivedEvent {
    PicturesReceivedEvent(int amount, bool isLocked, const AdditionalOperationInfo& info);
};

struct PicturesSpendEvent : ResourceSpendEvent {
    PicturesSpendEvent(int amount, bool isLocked, const AdditionalOperationInfo& info);
};

/// One event for the locked pictures and then one for the others, each only if there are any.
void SendPicturesReceivedEvent(IAnalyticsService& analytics, int lockedAmount, int unlockedAmount,
                               const AdditionalOperationInfo& info);

/// The members are sent by name.
enum class EnergyMetaStatus { full, empty, less_than_5, less_than_30, fill_window_open };

/// Gameplay energy crossed a threshold, or its shop opened by itself.
struct EnergyMetaEvent : AnalyticsEventBase {
    explicit EnergyMetaEvent(EnergyMetaStatus status);
};

} // namespace TansyBrook
