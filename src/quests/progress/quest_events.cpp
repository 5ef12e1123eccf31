/*
 * Builds the analytics events of quests and cross promotion by handing a name and parameters to
 * the base.
 */
#include "quests/progress/quest_events.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

// Lets EnumName give the sent status, such as Started.
DESCRIBE_ENUM(QuestStatusType, Started, Finished);

QuestStatusEvent::QuestStatusEvent(const std::string& questId, QuestStatusType status, const std::string& mode)
    : AnalyticsEventBase("QuestStatus", {{"quest_id", questId}, {"status", EnumName(status)}, {"mode", mode}},
                         BaseParameters::First) {}

CrossPromoClickedEvent::CrossPromoClickedEvent() : AnalyticsEventBase("CrossPromoClicked", {}) {}

} // namespace TansyBrook
