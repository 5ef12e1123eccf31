/*
 * Keeps the ad history and copies it to and from its save, with one record per placement that
 * GetPlacementData adds on first use.
 */
#include "model/ads/ads_data.h"

#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include <algorithm>

namespace TansyBrook {

DESCRIBE(AdPlacementData) {
    FIELD(PlacementId);
    FIELD(UnlockTime);
    FIELD(Counter);
    FIELD(TotalDisplayedCount);
    FIELD(TotalOfferCount);
    FIELD(LastDisplayUnixServerTime);
}

DESCRIBE(AdsSave) {
    FIELD(Placements);
    FIELD(NumViewedRewardedVideo);
    FIELD(NumViewedInterstitial);
    FIELD(NumPaidRewardedVideo);
    FIELD(NumPaidInterstitial);
    FIELD(LastRewardedUnixServerTime);
}

AdPlacementData* AdsData::FindPlacementData(std::string_view placementId) {
    const auto found = std::ranges::find(Placements, placementId, &AdPlacementData::PlacementId);
    return found == Placements.end() ? nullptr : &*found;
}

AdPlacementData& AdsData::GetPlacementData(const std::string& placementId) {
    AdPlacementData* record = FindPlacementData(placementId);
    return record ? *record : Placements.emplace_back(AdPlacementData{.PlacementId = placementId});
}

AdsSave AdsData::Save() const {
    // The values go in by position, so their order must match the members of AdsSave; swapping two
    // of the counts would still compile. LastRewardedTime is cut to whole seconds and held within
    // the range of int.
    return {Placements,           NumViewedRewardedVideo, NumViewedInterstitial,
            NumPaidRewardedVideo, NumPaidInterstitial,    SaturatingCast<int>(LastRewardedTime.ToUnixSeconds())};
}

// The two session counts are not in the save and keep their present values.
void AdsData::Restore(const AdsSave& save) {
    Placements = save.Placements;
    NumViewedRewardedVideo = save.NumViewedRewardedVideo;
    NumViewedInterstitial = save.NumViewedInterstitial;
    NumPaidRewardedVideo = save.NumPaidRewardedVideo;
    NumPaidInterstitial = save.NumPaidInterstitial;
    LastRewardedTime = DateTime::FromUnixSeconds(save.LastRewardedUnixServerTime);
}

} // namespace TansyBrook
