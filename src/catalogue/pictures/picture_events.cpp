/*
 * Counts a batch of pictures by whether each is locked at the moment of the call and hands both
 * totals to the overload that takes numbers.
 */
#include "catalogue/pictures/picture_events.h"

#include "catalogue/pictures/level_data.h"

namespace TansyBrook {

void SendPicturesReceivedEvent(IAnalyticsService& analytics, const std::vector<Ref<LevelData>>& pictures,
                               const AdditionalOperationInfo& info) {
    int locked = 0;
    int unlocked = 0;
    for (const Ref<LevelData>& picture : pictures)
        ++(picture->IsLocked() ? locked : unlocked);
    SendPicturesReceivedEvent(analytics, locked, unlocked, info);
}

} // namespace TansyBrook
