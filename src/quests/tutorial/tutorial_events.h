#pragma once

#include <string>

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// A tutorial was completed.
struct TutorialCompletedEvent : AnalyticsEventBase {
    /// An empty id throws std::invalid_argument naming "tutorialId".
    explicit TutorialCompletedEvent(const std::string& tutorialId);

    const std::string TutorialId;
};

} // namespace TansyBrook
