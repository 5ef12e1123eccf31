#include "analytics/events/picture_events.h"

namespace TansyBrook {

PictureReceivedEvent::PictureReceivedEvent(const std::string& picture, bool isCompleted)
    : AnalyticsEventBase("PictureReceived", {{"picture", picture}, Flag("is_completed", isCompleted)}) {}

PictureChangeEnergyEvent::PictureChangeEnergyEvent(int consecutiveRollCounter, bool wasPremium)
    : AnalyticsEventBase("PictureChangeEnergy",
                         {{"change_counter", consecutiveRollCounter}, {"is_premium", wasPremium}}) {}

} // namespace TansyBrook
