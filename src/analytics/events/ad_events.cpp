/*
 * Builds the advertising events, each constructor handing its complete parameter list to the base
 * class. The values are fixed at construction, so a later step in the showing of an ad needs an
 * event of its own.
 */
#include "analytics/events/ad_events.h"

#include "engine/host/system_info.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// Enumeration values are sent by name, so these spellings are what the reports receive. Renaming a
// member changes the reported value.
DESCRIBE_ENUM(AdViewStatus, Start, Click, Complete, Aborted, Fail, PaidbyAdNetwork);
DESCRIBE_ENUM(AdFailureType, ANR, Crash);

AdViewEvent::AdViewEvent(AdType type, const std::string& placementId, int counter, int viewSeconds, AdViewStatus status)
    : AnalyticsEventBase("AdView", {{"ad_type", type},
                                    {"ad_placement", placementId},
                                    {"adview_counter", counter},
                                    {"result", status},
                                    {"view_time", viewSeconds}}) {}

AdPlacementViewEvent::AdPlacementViewEvent(const std::string& placementId, AdType type, int adPlacementViewCounter)
    : AnalyticsEventBase(
          "AdPlacementView",
          {{"ad_type", type}, {"ad_placement", placementId}, {"ad_placement_view_counter", adPlacementViewCounter}}) {}

// An empty placement or creative goes out as "unknown", while the network has no such fallback.
// Both memory figures are read as the event is built, so they describe the run that reports the
// failure and not the one that failed.
AdFailedEvent::AdFailedEvent(AdFailureType type, const std::string& network, const std::string& placement,
                             const std::string& creative)
    : AnalyticsEventBase("AdFailed", {{"failure", type},
                                      {"network", network},
                                      Optional("ad_placement", placement, "unknown"),
                                      Optional("creative", creative, "unknown"),
                                      {"total_ram", SystemInfo::TotalMemoryMegabytes()},
                                      {"used_ram", SystemInfo::Memory().ResidentMegabytes}}) {}

} // namespace TansyBrook
