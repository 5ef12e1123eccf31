/*
 * Runs one full-screen ad at a time: ShowAd stores a request, the SDK's callbacks fill in its
 * clicks, revenue and reward, and Finish takes the request away and answers its caller. Initialize
 * must come before the first show, because an accepted request is ended only from the callbacks
 * subscribed there. Changes to the loaded ad, the two flags and the result go through the
 * dispatcher, while clicks are counted inside the SDK's own call. A stored key describes the ad
 * from just before it is shown until it leaves the screen.
 */
#include "monetisation/ads/providers/mediation_ad_unit.h"

#include "core/logging/log.h"
#include "core/thread_dispatcher.h"
#include "engine/host/stored_settings.h"
#include "monetisation/ads/ad_errors.h"
#include "runtime/text/text.h"

namespace TansyBrook {

AdInfo ToAdInfo(const SdkAdInfo& ad) {
    return {ad.AdUnitIdentifier, ToAdType(ad.AdFormat), ad.NetworkName, ad.Placement, ad.CreativeIdentifier};
}

void MediationAdUnit::Initialize() {
    SdkAdCallbacks& sdk = _sdk->Callbacks(_format);
    // Comes before the subscriptions, so that a load failure reported at once already waits on
    // this listening period's token.
    _listening.Restart();
    sdk.Loaded.Subscribe(this, &MediationAdUnit::OnLoaded);
    sdk.LoadFailed.Subscribe(this, &MediationAdUnit::OnLoadFailed);
    sdk.Displayed.Subscribe(this, [this](const SdkAdInfo& ad) { TraceEvent("Displayed", ToAdInfo(ad).ToString()); });
    sdk.DisplayFailed.Subscribe(this, &MediationAdUnit::OnDisplayFailed);
    sdk.Clicked.Subscribe(this, [this] {
        if (_request)
            ++_request->NumClicks;
    });
    sdk.RevenuePaid.Subscribe(this,
                              [this](const SdkAdInfo& ad) { Mark("RevenuePaid", &Request::IsAdRevenuePaid, ad); });
    sdk.ReceivedReward.Subscribe(this,
                                 [this](const SdkAdInfo& ad) { Mark("ReceivedReward", &Request::IsRewarded, ad); });
    sdk.Hidden.Subscribe(this, &MediationAdUnit::OnHidden);
}

void MediationAdUnit::Dispose() {
    // Ends a retry that OnLoadFailed is still waiting for, so that it does not start a load after
    // disposal.
    _listening.Cancel();
    _sdk->Callbacks(_format).UnsubscribeAll(this);
}

void MediationAdUnit::ShowAd(const std::string& placement, AdResultCallback onFinished) {
    if (!IsAdAvailable()) {
        Trace(IsRewarded() ? "ShowAd: Not available" : "Interstitial is not available");
        return onFinished(AdResult::Failed(false));
    }
    // A second request would overwrite the first and lose its callback. After a rewarded ad closes
    // without its reward, the request stays for up to 2 seconds more, and shows are refused until
    // then.
    if (_request) {
        Trace(IsRewarded() ? "ShowAd: Already showing" : "Interstitial is already showing");
        return onFinished(AdResult::Failed(false));
    }
    // The SDK can be ready before the dispatched step of OnLoaded has stored the ad. Throwing
    // before the request is set leaves the unit free for a later show.
    if (!_loadedAd)
        throw CachedAdInfoNotAvailableException(placement);
    _loadedAd = _loadedAd->NewPlacement(placement);
    Trace("ShowAd " + _loadedAd->ToString());
    // The request and the key must be in place before Show, since callbacks that find no request
    // drop their clicks and flags.
    _request = Request{std::move(onFinished)};
    _settings->SetString(AdConstants::VideoPlayingKey, _loadedAd->ToSettingsStore());
    _sdk->Show(_format, _unitId, placement);
}

void MediationAdUnit::Trace(const std::string& message) const {
    Log::Trace(fmt::format("<b>[{}AdUnit]</b> {}", IsRewarded() ? "RewardedVideo" : "Interstitial", message));
}

void MediationAdUnit::TraceEvent(std::string_view event, const std::string& detail) const {
    Trace(fmt::format("On{}{}Event: {}", IsRewarded() ? "RewardedAd" : "Interstitial", event, detail));
}

void MediationAdUnit::Dispatch(Callback<void()> step) const {
    _dispatcher->Call(std::move(step));
}

// The pointer to member lets one body set either flag. The request is looked up when the
// dispatched step runs, so an event that comes after Finish is traced and changes nothing.
void MediationAdUnit::Mark(std::string_view event, bool Request::* flag, const SdkAdInfo& ad) {
    Dispatch({this, [=, this] {
                  TraceEvent(event, _request ? ad.ToString() : "currentRequest==null");
                  if (_request)
                      *_request.*flag = true;
              }});
}

// The ad is converted before dispatching, so the step holds its own copy. It is stored before the
// event is raised, so a listener may show it straight away.
void MediationAdUnit::OnLoaded(const SdkAdInfo& ad) {
    Dispatch({this, [this, loaded = ToAdInfo(ad)] {
                  _loadedAd = loaded;
                  TraceEvent("Loaded", loaded.ToString());
                  AdBecameAvailable.Raise(loaded);
              }});
}

// A retry that fails comes back here, so loading is tried again 3 seconds after each failure until
// one succeeds or the unit is disposed.
Task<> MediationAdUnit::OnLoadFailed(SdkError error) {
    TraceEvent("LoadFailed", error.Message);
    co_await DelayRealtime(RetrySeconds, _listening.Token());
    Preload();
}

void MediationAdUnit::OnLeftScreen() {
    _settings->DeleteKey(AdConstants::VideoPlayingKey);
    Preload();
}

void MediationAdUnit::OnDisplayFailed(const SdkError& error, const SdkAdInfo& ad) {
    OnLeftScreen();
    Dispatch({this, [=, this] {
                  TraceEvent("FailedToDisplay", error.Message + ", adInfo=" + ad.ToString());
                  if (_request)
                      Finish(AdResult::Failed(_request->IsAdRevenuePaid));
              }});
}

void MediationAdUnit::OnHidden(const SdkAdInfo& ad) {
    OnLeftScreen();
    Dispatch({this, [=, this] {
                  if (IsRewarded())
                      Log::TraceImportant("<b>[RewardedVideoAdUnit]</b> OnRewardedAdHiddenEvent\n" +
                                          Replace(ad.ToString(), ", ", "\n"));
                  else
                      TraceEvent("Hidden", ad.ToString());
                  FinishHidden();
              }});
}

// A rewarded ad closed without its reward waits 2 seconds: a reward after 1 second gives Viewed,
// none gives Aborted. An interstitial gives Viewed at once. The condition is tested again after
// the wait because the reward may have come or the request may have ended meanwhile.
Task<> MediationAdUnit::FinishHidden() {
    const auto lacksReward = [this] { return IsRewarded() && _request && !_request->IsRewarded; };
    if (lacksReward())
        co_await DelayRealtime(RewardTimeoutSeconds);
    if (lacksReward())
        Finish(AdResult::Aborted(_request->IsAdRevenuePaid));
    else if (_request)
        Finish(AdResult::Viewed(_request->NumClicks, _request->IsAdRevenuePaid));
}

// Needs a current request, which callers check first, as the optional is dereferenced without a
// test.
void MediationAdUnit::Finish(AdResult result) {
    // Cleared first, so that the caller may show the next ad from its callback.
    std::exchange(_request, std::nullopt)->OnFinished(result);
}

} // namespace TansyBrook
