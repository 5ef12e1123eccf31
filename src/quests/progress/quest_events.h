#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// The members are sent by name.
enum class QuestStatusType { Started = 0, Finished = 1 };

/// A quest started or finished; `mode` is "meta" for the story's quests.
struct QuestStatusEvent : AnalyticsEventBase {
    QuestStatusEvent(const std::string& questId, QuestStatusType status, const std::string& mode);
};

/// The player followed the link to our other games, from the dashboard with no quest left.
struct CrossPromoClickedEvent : AnalyticsEventBase {
    CrossPromoClickedEvent();
};

} // namespace TansyBrook
