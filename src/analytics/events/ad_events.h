#pragma once

#include "analytics/analytics_event.h"
#include "defs/ads/ad_type.h"

namespace TansyBrook {

enum class AdViewStatus { Start, Click, Complete, Aborted, Fail, PaidbyAdNetwork };

/// One step in the showing of an ad. `counter` is how many of its type were viewed in this session.
struct AdViewEvent : AnalyticsEventBase {
    AdViewEvent(AdType type, const std::string& placementId, int counter, int viewSeconds, AdViewStatus status);
};

/// The player was offered an ad, whether or not one was ready.
struct AdPlacementViewEvent : AnalyticsEventBase {
    AdPlacementViewEvent(const std::string& placementId, AdType type, int adPlacementViewCounter);
};

enum class AdFailureType { ANR, Crash };

/// The previous run hung or crashed while an ad was playing.
struct AdFailedEvent : AnalyticsEventBase {
    AdFailedEvent(AdFailureType type, const std::string& network, const std::string& placement,
                  const std::string& creative);
};

} // namespace TansyBrook
