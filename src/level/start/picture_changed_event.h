#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

class LevelData;

/// The player swapped the offered picture for another, after `rollCount` earlier swaps in the same window.
struct PictureChangedEvent : AnalyticsEventBase {
    PictureChangedEvent(const LevelData& level, const LevelData& newLevel, int rollCount, bool rollForAd);
};

} // namespace TansyBrook
