/*
 * Declares the analytics event that reports the pictures a box has dropped.
 */
#pragma once

#include <vector>

#include "analytics/analytics_event.h"

namespace TansyBrook {

class LevelData;

struct LootboxDropEvent : AnalyticsEventBase {
    LootboxDropEvent(const std::vector<Ref<LevelData>>& levels, const AdditionalOperationInfo& info);
};

} // namespace TansyBrook
