#pragma once

#include "defs/ads/ad_type.h"
#include "monetisation/ads/ad_result.h"
#include "monetisation/ads/banner_size_data.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include <optional>
#include <string>
#include <vector>

namespace TansyBrook {

class RewardDef;
struct AdPlacementDef;

/// How an ad ended, and the placement's rewards if they were given.
struct AdOutcome {
    bool IsViewed() const { return Status == AdStatus::Viewed; }

    AdStatus Status = AdStatus::Failed;
    std::vector<Ref<RewardDef>> Rewards;
};

/// Placements by id, as in Defs/Ads.json. Whatever needs a placement's definition throws for an unknown id.
class IAdPlacements : public virtual Object {
public:
    virtual Ref<AdPlacementDef> GetPlacementDef(const std::string& placementId) const = 0;
    /// Whether an ad is ready, the restrictions pass and the limit allows it. `sendAdPlacementView` also counts an
    /// offer, whether or not an ad is ready.
    virtual bool IsAdAvailable(const std::string& placementId, bool sendAdPlacementView) = 0;
};

/// The game's policy on full-screen ads, and the only way to show one.
class IAdsController : public virtual IAdPlacements {
public:
    using Finished = Callback<void(AdStatus status, const std::vector<Ref<RewardDef>>& rewards)>;

    /// Shows an ad with the game muted, and gives the placement's rewards if it is watched to the end. When none is
    /// available, `onFinished` is never called.
    virtual void ShowAd(const std::string& placementId, Finished onFinished, bool sendAdPlacementView) = 0;
    /// The same; ends at once with none when no ad is available.
    virtual Task<std::optional<AdOutcome>> ShowAdAsync(std::string placementId, bool sendAdPlacementView) = 0;
    /// Counts and reports that the player was offered this placement.
    virtual void SendIncreasedAdPlacementView(const std::string& placementId) = 0;

    /// The last Unix second of the placement's lock, or -1.
    virtual int GetAdUnlockTime(const std::string& placementId) = 0;
    /// Locks a placement that has a limit for one period.
    virtual void SetLimitation(const std::string& placementId) = 0;
    virtual void ClearLimitation(const std::string& placementId) = 0;

    /// None for a placement never offered or shown, and 0 for one that was only offered.
    virtual std::optional<int> TryGetAdLastDisplayTime(const std::string& placementId) const = 0;
    virtual int GetTotalDisplayedCount(const std::string& placementId) const = 0;
    /// Over the placements of all these types.
    virtual int GetTotalDisplayedCount(AdType adType) const = 0;
};

/// The game shows no banners, so every request for one is refused.
class IBannerAdsController : public virtual IAdPlacements {
public:
    virtual Task<bool> ShowBanner(std::string placementId) = 0;
    virtual void HideBanner(const std::string& placementId) = 0;
    virtual BannerSizeData GetBannerSize(const std::string& placementId) const = 0;
};

class IBannerAdsControllerConfigurator : public virtual Object {
public:
    virtual void Initialize() = 0;
};

class IAdsControllerConfigurator : public virtual Object {
public:
    /// The types that Initialize began to load.
    virtual AdType PreloadedAds() const = 0;
    /// Only the first call acts.
    virtual void Initialize() = 0;
    /// Loads the types whose preload conditions have come to pass since then.
    virtual void TryPreloadAd() = 0;
};

} // namespace TansyBrook
