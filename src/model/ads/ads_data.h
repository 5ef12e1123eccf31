#pragma once

#include "runtime/objects/object.h"
#include "runtime/values/date_time.h"
#include <string>
#include <string_view>
#include <vector>

namespace TansyBrook {

/// What the player has seen of one placement. Times are Unix seconds of the game clock.
struct AdPlacementData {
    std::string PlacementId;
    /// The placement is limited up to and including this second.
    int UnlockTime = -1;
    /// Ads watched to the end since the last lock.
    int Counter = 0;
    /// Ads that have ended, in whatever way.
    int TotalDisplayedCount = 0;
    int TotalOfferCount = 0;
    /// 0 for a placement that was only offered.
    int LastDisplayUnixServerTime = 0;
};

struct AdsSave {
    std::vector<AdPlacementData> Placements;
    int NumViewedRewardedVideo = 0;
    int NumViewedInterstitial = 0;
    int NumPaidRewardedVideo = 0;
    int NumPaidInterstitial = 0;
    int LastRewardedUnixServerTime = 0;
};

/// The player's history with ads. An ad counts as viewed from the moment it starts.
class AdsData : public virtual Object {
public:
    /// Null for a placement that was never offered or shown. A record stays in place only until another is added.
    AdPlacementData* FindPlacementData(std::string_view placementId);
    /// Adds the record if there is none.
    AdPlacementData& GetPlacementData(const std::string& placementId);

    AdsSave Save() const;
    void Restore(const AdsSave& save);

    std::vector<AdPlacementData> Placements;
    int NumViewedRewardedVideo = 0;
    int NumViewedInterstitial = 0;
    int NumPaidRewardedVideo = 0;
    int NumPaidInterstitial = 0;
    int NumViewedRewardedVideoPerSession = 0;
    int NumViewedInterstitialPerSession = 0;
    DateTime LastRewardedTime;
};

} // namespace TansyBrook
