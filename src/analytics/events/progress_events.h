#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// One step of a funnel. Features report steps to IFunnelAnalyticsService, which sends each once.
struct FunnelEvent : AnalyticsEventBase {
    FunnelEvent(const std::string& funnelId, int index, const std::string& stepId, const std::string& context = {},
                const EventParameters& additionalParameters = {});
};

/// The player met a day target for the first time.
struct RewardedVideoDayTargetEvent : AnalyticsEventBase {
    explicit RewardedVideoDayTargetEvent(const std::string& targetId);
};

/// The members are sent by name.
enum class LocationStatusType { LocationOpen = 0, LocationFinished = 1 };

/// A room was opened, or had every slot decorated.
/// The player skipped a span of a cutscene: which of its spans, and how far into the cutscene, in whole seconds.
struct CutsceneSkipEvent : AnalyticsEventBase {
    CutsceneSkipEvent(const std::string& cutsceneId, int skipRegionIdx, int skipRegionsCount,
                      int timeTillSkipMilliseconds);
};

struct LocationProgressionEvent : AnalyticsEventBase {
    LocationProgressionEvent(const std::string& locationId, LocationStatusType status);
};

} // namespace TansyBrook
