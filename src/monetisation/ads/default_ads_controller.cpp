/*
 * Decides whether an ad may be shown, shows it through the provider and books the result. A show
 * runs in two halves: TryShow checks, mutes, counts and calls the provider within the caller's own
 * call, and Finish waits for the answer, then unmutes, rewards and reports. ShowAd and ShowAdAsync
 * differ only in how they hand on the outcome. Counters and locks live in the shared ads data, and
 * a limit closes the loop: viewed ads raise a counter, the counter sets a lock, and IsAdAvailable
 * reads the lock before the next ad.
 */
#include "monetisation/ads/default_ads_controller.h"

#include "analytics/analytics_service.h"
#include "analytics/day_targets_service.h"
#include "analytics/events/ad_events.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "core/time/time_provider.h"
#include "defs/definition.h"
#include "defs/game_def.h"
#include "defs/records/ads_def.h"
#include "defs/remote/remote_config.h"
#include "engine/host/stored_settings.h"
#include "model/ads/ads_data.h"
#include "model/player/settings_controller.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/ads/ad_errors.h"
#include "monetisation/ads/providers/ad_provider.h"
#include "runtime/tasks/time.h"
#include "runtime/values/numbers.h"
#include "services/sessions/session_watcher.h"
#include "services/stability/crash_anr_detector.h"

namespace TansyBrook {

namespace {

void Trace(const std::string& message) {
    Log::Trace("<b>[AdsController]</b> " + message);
}

} // namespace

void AdsController::Initialize() {
    if (_isInitialized)
        return;
    _preloadedAds = _defs->Ads->GetTypesToPreload();
    // Preloading comes after this, since MediationAdProvider ignores requests made before it is
    // initialized.
    _provider->Initialize();
    // InstallAds binds both interfaces to one provider, so its Initialize has to bear being called
    // twice.
    _bannerProvider->Initialize();
    _provider->PreloadAd(_preloadedAds);
    // A report that cannot be read is no reason to keep the player out of the game.
    Log::Guard([this] { ReportFailureOfLastRun(); });
    _isInitialized = true;
}

void AdsController::TryPreloadAd() {
    // _preloadedAds stays as Initialize left it: if that asked for interstitials and both types
    // are due now, each call asks for rewarded videos alone.
    _provider->PreloadAd(Without(_defs->Ads->GetTypesToPreload(), _preloadedAds));
}

void AdsController::ReportFailureOfLastRun() {
    // Runs on every way out, a throw included, so that one failure is not reported again at the
    // next start.
    const Finally forget([this] {
        _storedSettings->DeleteKey(AdConstants::VideoPlayingKey);
        _storedSettings->DeleteKey(AdConstants::BannerShowingKey);
        _detector->ClearAll();
    });
    _detector->Initialize(_remoteConfig->GetBool(AdConstants::RethrowANRKey, true),
                          _remoteConfig->GetBool(AdConstants::RethrowCrashKey, true));
    const bool hasHung = !_detector->ANRs().empty();
    if (!hasHung && _detector->Crashes().empty())
        return;
    // At most one event is sent: the video's mark is tried before the banner's, and a hang
    // outranks a crash if both were found. With neither mark nothing is sent.
    for (const char* key : {AdConstants::VideoPlayingKey, AdConstants::BannerShowingKey}) {
        if (const std::optional<std::string> mark = _storedSettings->TryGetString(key)) {
            const AdInfo ad = AdInfo::FromSettingsStore(*mark);
            _analytics->SendEvent<AdFailedEvent>(hasHung ? AdFailureType::ANR : AdFailureType::Crash, ad.Network,
                                                 ad.Placement, ad.CreativeId);
            return;
        }
    }
}

Ref<AdPlacementDef> AdsController::GetPlacementDef(const std::string& placementId) const {
    EmptyPlacementIdPassedException::CheckAndLog(placementId);
    return _defs->Ads->GetPlacementDef(placementId);
}

bool AdsController::IsAdAvailable(const std::string& placementId, bool sendAdPlacementView) {
    const Ref<AdPlacementDef> placement = GetPlacementDef(placementId);
    // The unlock second itself is still locked: with a lock set at 1000 for 60 seconds, 1060 is
    // refused and 1061 passes. The -1 of a placement without a limit lies below any real time.
    const bool isLimited = GetAdUnlockTime(placementId) >= _time->GetUtcTime();
    const bool isReady = _provider->IsAdAvailable(placement->Type);
    const bool isAllowed = placement->IsPasses() && !isLimited;
    if (isAllowed && sendAdPlacementView)
        SendIncreasedAdPlacementView(placementId);
    return isReady && isAllowed;
}

void AdsController::SendIncreasedAdPlacementView(const std::string& placementId) {
    // Read first, so that an unknown id throws before its offer is counted.
    const AdType type = GetPlacementDef(placementId)->Type;
    _analytics->SendEvent<AdPlacementViewEvent>(placementId, type,
                                                ++_data->GetPlacementData(placementId).TotalOfferCount);
}

void AdsController::ShowAd(const std::string& placementId, Finished onFinished, bool sendAdPlacementView) {
    if (const auto shown = TryShow(placementId, sendAdPlacementView))
        Deliver(*shown, std::move(onFinished));
}

Task<> AdsController::Deliver(Task<AdOutcome> shown, Finished onFinished) {
    const AdOutcome outcome = co_await shown;
    onFinished(outcome.Status, outcome.Rewards);
}

Task<std::optional<AdOutcome>> AdsController::ShowAdAsync(std::string placementId, bool sendAdPlacementView) {
    if (const auto shown = TryShow(placementId, sendAdPlacementView))
        co_return co_await *shown;
    co_return std::nullopt;
}

std::optional<Task<AdOutcome>> AdsController::TryShow(const std::string& placementId, bool sendAdPlacementView) {
    if (!IsAdAvailable(placementId, sendAdPlacementView)) {
        Trace("ShowAd: Ad is not available");
        return std::nullopt;
    }
    const Ref<AdPlacementDef> placement = GetPlacementDef(placementId);
    const auto mute = _settings->Mute();
    if (placement->Type == AdType::RewardedVideo) {
        // Counted before the Start event, which carries the session's counter: if it stood at 2,
        // this ad is reported as 3.
        ++_data->NumViewedRewardedVideo;
        ++_data->NumViewedRewardedVideoPerSession;
    } else if (placement->Type == AdType::Interstitial) {
        ++_data->NumViewedInterstitial;
        ++_data->NumViewedInterstitialPerSession;
    }
    SendViewEvent(*placement, AdViewStatus::Start, 0);
    _sessionWatcher->UseTriggerOnce("ad");

    const double startViewTime = Time::SinceStartup();
    const TaskSource<AdResult> answer;
    try {
        // The provider may answer before this returns, as it does when it fails at once. The
        // result then waits in the task source until Finish asks for it.
        _provider->ShowAd(placement->Type, placementId,
                          {this, [answer](AdResult result) { answer.SetResult(result); }});
    } catch (...) {
        // Finish will not run after a throw, so the sound has to come back here.
        mute->Dispose();
        throw;
    }
    return Finish(placement, answer.GetTask(), mute, startViewTime);
}

Task<AdOutcome> AdsController::Finish(Ref<AdPlacementDef> placement, Task<AdResult> answer, Ref<Object> mute,
                                      double startViewTime) {
    const AdResult result = co_await answer;
    AdPlacementData& record = _data->GetPlacementData(placement->Id);
    // Failed and aborted ads count here too; the limit below counts only viewed ones.
    ++record.TotalDisplayedCount;
    record.LastDisplayUnixServerTime = _time->GetUtcTime();
    mute->Dispose();
    if (placement->Type == AdType::RewardedVideo)
        _data->LastRewardedTime = _time->GetUtcDateTime();
    // Whole seconds, rounded down: 12.9 is reported as 12.
    const int viewSeconds = FloorToInt(Time::SinceStartup() - startViewTime);

    AdOutcome outcome{.Status = result.Status};
    if (outcome.IsViewed()) {
        // The outcome's rewards stay empty unless the ad was viewed.
        outcome.Rewards = placement->Rewards;
        _rewards->Apply(outcome.Rewards, {"AdShown", placement->Id});
        CountTowardsLimit(*placement);
        _dayTargets->CheckNewDayTargetsAchievements();
        if (result.NumClicks > 0)
            SendViewEvent(*placement, AdViewStatus::Click, viewSeconds);
        SendViewEvent(*placement, AdViewStatus::Complete, viewSeconds);
    } else {
        SendViewEvent(*placement, result.Status == AdStatus::Failed ? AdViewStatus::Fail : AdViewStatus::Aborted,
                      viewSeconds);
    }

    // Payment does not depend on the ending: an aborted ad that was paid for sends Aborted and
    // then PaidbyAdNetwork.
    if (result.IsAdRevenuePaid) {
        if (placement->Type == AdType::RewardedVideo)
            ++_data->NumPaidRewardedVideo;
        else if (placement->Type == AdType::Interstitial)
            ++_data->NumPaidInterstitial;
        SendViewEvent(*placement, AdViewStatus::PaidbyAdNetwork, viewSeconds);
    }
    co_return outcome;
}

void AdsController::SendViewEvent(const AdPlacementDef& placement, AdViewStatus status, int viewSeconds) const {
    // Types other than rewarded video share the interstitials' counter.
    const int counter = placement.Type == AdType::RewardedVideo ? _data->NumViewedRewardedVideoPerSession
                                                                : _data->NumViewedInterstitialPerSession;
    _analytics->SendEvent<AdViewEvent>(placement.Type, placement.Id, counter, viewSeconds, status);
}

void AdsController::CountTowardsLimit(const AdPlacementDef& placement) {
    // With a Count of 3, the third viewed ad brings the counter to 3, and SetLimitation locks the
    // placement and starts again from 0. Without a limit the counter is left alone.
    if (placement.Limit && ++_data->GetPlacementData(placement.Id).Counter >= placement.Limit->Count)
        SetLimitation(placement.Id);
}

int AdsController::GetAdUnlockTime(const std::string& placementId) {
    // Asking may shorten the stored lock: if it ends at 1060 with a period of 60 and the clock
    // goes back to 500, it now ends at 560. A placement without a record gets -1 before its
    // definition is looked up.
    AdPlacementData* record = _data->FindPlacementData(placementId);
    const Ref<AdLimitDef> limit = record ? GetPlacementDef(placementId)->Limit : nullptr;
    if (!limit)
        return -1;
    // Whatever the clock has done since the lock was set, no more than a period of it is left.
    record->UnlockTime = std::min(record->UnlockTime, SaturatingAdd(_time->GetUtcTime(), limit->Period));
    return record->UnlockTime;
}

void AdsController::SetLimitation(const std::string& placementId) {
    if (const Ref<AdLimitDef> limit = GetPlacementDef(placementId)->Limit) {
        AdPlacementData& record = _data->GetPlacementData(placementId);
        record.Counter = 0;
        // Saturating, so that a very long period cannot overflow into a time long past.
        record.UnlockTime = SaturatingAdd(_time->GetUtcTime(), limit->Period);
    }
}

void AdsController::ClearLimitation(const std::string& placementId) {
    // No definition is looked up here, so the id is checked directly. The counter keeps its value;
    // only the lock goes.
    EmptyPlacementIdPassedException::CheckAndLog(placementId);
    _data->GetPlacementData(placementId).UnlockTime = 0;
}

std::optional<int> AdsController::TryGetAdLastDisplayTime(const std::string& placementId) const {
    const AdPlacementData* record = _data->FindPlacementData(placementId);
    return record ? std::optional(record->LastDisplayUnixServerTime) : std::nullopt;
}

int AdsController::GetTotalDisplayedCount(const std::string& placementId) const {
    const AdPlacementData* record = _data->FindPlacementData(placementId);
    return record ? record->TotalDisplayedCount : 0;
}

int AdsController::GetTotalDisplayedCount(AdType adType) const {
    int total = 0;
    for (const AdPlacementData& record : _data->Placements) {
        // A save may remember a placement that the definitions have dropped.
        const Ref<AdPlacementDef> placement = FindById(_defs->Ads->Placements, record.PlacementId);
        if (placement && Includes(adType, placement->Type))
            total += record.TotalDisplayedCount;
    }
    return total;
}

Task<bool> AdsController::ShowBanner(std::string placementId) {
    // Refused here, without asking the provider.
    Trace("ShowAd: Ad '" + placementId + "' is not available");
    return TaskFromResult(false);
}

void AdsController::HideBanner(const std::string&) {
    _bannerProvider->HideBanner();
}

BannerSizeData AdsController::GetBannerSize(const std::string&) const {
    return _bannerProvider->GetBannerSize();
}

} // namespace TansyBrook
