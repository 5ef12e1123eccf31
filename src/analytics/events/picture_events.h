#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// A picture joined one of the player's collections, or its completed pictures.
struct PictureReceivedEvent : AnalyticsEventBase {
    PictureReceivedEvent(const std::string& picture, bool isCompleted);
};

/// The player spent gameplay energy to spin the roulette again.
struct PictureChangeEnergyEvent : AnalyticsEventBase {
    PictureChangeEnergyEvent(int consecutiveRollCounter, bool wasPremium);
};

} // namespace TansyBrook
