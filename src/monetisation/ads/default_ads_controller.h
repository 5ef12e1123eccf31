/*
 * Puts one object behind four interfaces, so that features, banners and startup code can each see
 * only their own part of it. Both ways of showing an ad pass through TryShow, which starts Finish;
 * Deliver turns Finish's task into a callback for ShowAd. The placement records in _data tie the
 * calls together over time, and _isInitialized makes later calls to Initialize do nothing.
 */
#pragma once

#include "monetisation/ads/ads_controller.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class AdsData;
class GameDef;
class IAdProvider;
class IAnalyticsService;
class IBannerAdProvider;
class ICrashANRDetector;
class IDayTargetsService;
class IRemoteConfigProvider;
class ISessionWatcher;
class ITimeProvider;
class RewardsController;
class SettingsController;
// Declared without its values, which is enough to pass it by value; its definition has to keep the
// default underlying type, int.
enum class AdViewStatus;

/// Applies the placements' restrictions, limits and rewards to the provider's ads, and keeps the counts. It never
/// saves: its changes go out with the next save of the game.
class AdsController final : public IAdsController,
                            public IAdsControllerConfigurator,
                            public IBannerAdsController,
                            public IBannerAdsControllerConfigurator {
public:
    AdType PreloadedAds() const override { return _preloadedAds; }
    void Initialize() override;
    void TryPreloadAd() override;

    Ref<AdPlacementDef> GetPlacementDef(const std::string& placementId) const override;
    bool IsAdAvailable(const std::string& placementId, bool sendAdPlacementView) override;
    void ShowAd(const std::string& placementId, Finished onFinished, bool sendAdPlacementView) override;
    Task<std::optional<AdOutcome>> ShowAdAsync(std::string placementId, bool sendAdPlacementView) override;
    void SendIncreasedAdPlacementView(const std::string& placementId) override;

    int GetAdUnlockTime(const std::string& placementId) override;
    void SetLimitation(const std::string& placementId) override;
    void ClearLimitation(const std::string& placementId) override;

    std::optional<int> TryGetAdLastDisplayTime(const std::string& placementId) const override;
    int GetTotalDisplayedCount(const std::string& placementId) const override;
    int GetTotalDisplayedCount(AdType adType) const override;

    Task<bool> ShowBanner(std::string placementId) override;
    void HideBanner(const std::string& placementId) override;
    BannerSizeData GetBannerSize(const std::string& placementId) const override;

private:
    /// The provider's answer, or none when no ad is available.
    std::optional<Task<AdOutcome>> TryShow(const std::string& placementId, bool sendAdPlacementView);
    // Parameters are taken by value because the coroutine outlives the call that starts it, and a
    // reference to a caller's local would dangle. It also takes over the mute and lifts it.
    Task<AdOutcome> Finish(Ref<AdPlacementDef> placement, Task<AdResult> answer, Ref<Object> mute,
                           double startViewTime);
    Task<> Deliver(Task<AdOutcome> shown, Finished onFinished);
    // Called for viewed ads alone; reaching the limit's Count locks the placement.
    void CountTowardsLimit(const AdPlacementDef& placement);
    void SendViewEvent(const AdPlacementDef& placement, AdViewStatus status, int viewSeconds) const;
    void ReportFailureOfLastRun();

    Inject<GameDef> _defs;
    // Holds the counters and the locks, so this class keeps no state of its own for a placement.
    Inject<AdsData> _data;
    Inject<ITimeProvider> _time;
    Inject<IAnalyticsService> _analytics;
    Inject<RewardsController> _rewards;
    Inject<SettingsController> _settings;
    Inject<StoredSettings> _storedSettings;
    Inject<ISessionWatcher> _sessionWatcher;
    Inject<IAdProvider> _provider;
    Inject<IBannerAdProvider> _bannerProvider;
    Inject<IRemoteConfigProvider> _remoteConfig;
    Inject<ICrashANRDetector> _detector;
    Inject<IDayTargetsService> _dayTargets;
    // Written by Initialize alone; TryPreloadAd leaves these types out.
    AdType _preloadedAds = AdType::None;
    bool _isInitialized = false;
};

} // namespace TansyBrook
