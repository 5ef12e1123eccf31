#pragma once

#include <vector>

#include "analytics/events/resource_events.h"

namespace TansyBrook {

class LevelData;

/// The locked pictures among `pictures` in one event, and then the others, each only if there are any.
void SendPicturesReceivedEvent(IAnalyticsService& analytics, const std::vector<Ref<LevelData>>& pictures,
                               const AdditionalOperationInfo& info);

} // namespace TansyBrook
