#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

enum class SocialIconsClickResult { Close, Instagram, Facebook };

/// The player followed one of the main screen's links to the game's pages, or folded them away.
struct SocialIconsClickedEvent : AnalyticsEventBase {
    explicit SocialIconsClickedEvent(SocialIconsClickResult result);
};

} // namespace TansyBrook
