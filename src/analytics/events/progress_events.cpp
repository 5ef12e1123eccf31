/*
 * Builds the analytics events for funnel steps, day targets, cutscene skips and location progress.
 * FunnelEvent alone checks its input and takes extra parameters from its caller.
 */
#include "analytics/events/progress_events.h"

#include <stdexcept>

#include "runtime/types/describe.h"

namespace TansyBrook {

// This list repeats the members by hand, so a new one must be added here as well as to the enum.
DESCRIBE_ENUM(LocationStatusType, LocationOpen, LocationFinished);

FunnelEvent::FunnelEvent(const std::string& funnelId, int index, const std::string& stepId, const std::string& context,
                         const EventParameters& additionalParameters)
    : AnalyticsEventBase(
          "Funnel", {{"funnel_id", funnelId}, {"index", index}, {"step_id", stepId}, Optional("context", context)}) {
    // The check runs after the base is built, but a throw here still leaves the caller with no
    // event. The index and the context aren't checked.
    if (funnelId.empty() || stepId.empty())
        throw std::invalid_argument("A funnel event needs a funnelId and a stepId");
    Add(additionalParameters);
}

RewardedVideoDayTargetEvent::RewardedVideoDayTargetEvent(const std::string& targetId)
    : AnalyticsEventBase("RewardedVideoDayTarget", {{"targetId", targetId, "unknown"}}) {}

CutsceneSkipEvent::CutsceneSkipEvent(const std::string& cutsceneId, int skipRegionIdx, int skipRegionsCount,
                                     int timeTillSkipMilliseconds)
    : AnalyticsEventBase("CutsceneSkip", {{"cutscene", cutsceneId, "unknown"},
                                          {"skip_zone_idx", skipRegionIdx},
                                          {"zones_count", skipRegionsCount},
                                          {"time_till_skip", timeTillSkipMilliseconds}}) {}

// The status goes out as the member's name, so renaming LocationOpen would change the data sent.
LocationProgressionEvent::LocationProgressionEvent(const std::string& locationId, LocationStatusType status)
    : AnalyticsEventBase("LocationProgression", {{"location_id", locationId}, {"status_location", EnumName(status)}}) {}

} // namespace TansyBrook
