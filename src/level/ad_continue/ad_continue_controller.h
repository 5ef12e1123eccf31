#pragma once

#include "monetisation/ads/ad_result.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdContinueData;
class GameDef;
class IAdsController;
class ITimeProvider;

/// Offers and shows the advert that continues a failed picture, only so often.
class IAdContinueController : public virtual Object {
public:
    virtual Ref<AdContinueData> GetData() const = 0;
    /// Adverts that are too old to count leave only when the availability is next worked out.
    virtual int GetWatchedCount() const = 0;
    virtual void AddAdWatch(bool update) = 0;
    virtual void ClearWatchedAds() = 0;
    /// Refreshes the data's IsAvailable, and reports the offer when there is one.
    virtual void UpdateAdsAvailable() = 0;
    /// Gives Failed when there is no offer, or its advert is showing already.
    virtual Task<AdStatus> ShowAds() = 0;
};

class AdContinueController final : public IAdContinueController {
public:
    Ref<AdContinueData> GetData() const override;
    int GetWatchedCount() const override;
    void AddAdWatch(bool update) override;
    void ClearWatchedAds() override;
    void UpdateAdsAvailable() override;
    Task<AdStatus> ShowAds() override;

private:
    bool CheckAdsAvailable();

    Inject<GameDef> _gameDef;
    Inject<AdContinueData> _data;
    Inject<IAdsController> _ads;
    Inject<ITimeProvider> _time;
    bool _isAdInProgress = false;
};

} // namespace TansyBrook
