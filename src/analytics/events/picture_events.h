#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

class LevelData;

/// A picture joined one of the player's collections, or its completed pictures.
struct PictureReceivedEvent : AnalyticsEventBase {
    explicit PictureReceivedEvent(const LevelData& level);
};

/// The player swapped the offered picture for another, after `rollCount` earlier swaps in the same window.
struct PictureChangedEvent : AnalyticsEventBase {
    PictureChangedEvent(const LevelData& level, const LevelData& newLevel, int rollCount, bool rollForAd);
};

/// The player spent gameplay energy to spin the roulette again.
struct PictureChangeEnergyEvent : AnalyticsEventBase {
    PictureChangeEnergyEvent(int consecutiveRollCounter, bool wasPremium);
};

struct LootboxDropEvent : AnalyticsEventBase {
    LootboxDropEvent(const std::vector<Ref<LevelData>>& levels, const AdditionalOperationInfo& info);
};

} // namespace TansyBrook
