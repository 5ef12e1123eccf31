#include "analytics/events/progress_events.h"

#include <stdexcept>

namespace TansyBrook {

FunnelEvent::FunnelEvent(const std::string& funnelId, int index, const std::string& stepId, const std::string& context,
                         const EventParameters& additionalParameters)
    : AnalyticsEventBase(
          "Funnel", {{"funnel_id", funnelId}, {"index", index}, {"step_id", stepId}, Optional("context", context)}) {
    if (funnelId.empty() || stepId.empty())
        throw std::invalid_argument("A funnel event needs a funnelId and a stepId");
    Add(additionalParameters);
}

RewardedVideoDayTargetEvent::RewardedVideoDayTargetEvent(const std::string& targetId)
    : AnalyticsEventBase("RewardedVideoDayTarget", {{"targetId", targetId, "unknown"}}) {}

} // namespace TansyBrook
