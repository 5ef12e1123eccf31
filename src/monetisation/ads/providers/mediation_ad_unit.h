#pragma once

#include "monetisation/ads/providers/ad_provider.h"
#include "runtime/types/inject.h"
#include "standins/ads/mediation_sdk.h"
#include <optional>

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IThreadDispatcher;

AdInfo ToAdInfo(const SdkAdInfo& ad);

/// The mediation SDK's full-screen ads of one format. It turns the SDK's callbacks into one result for each ad shown,
/// and keeps the next ad loading. The game hears of them through the dispatcher, never from inside the SDK.
class MediationAdUnit final : public virtual Object {
public:
    /// How long a reward may still arrive after its ad was closed.
    static constexpr double RewardTimeoutSeconds = 2;
    static constexpr double RetrySeconds = 3;

    MediationAdUnit(FullScreenFormat format, std::string unitId) : _format(format), _unitId(std::move(unitId)) {}

    AdType Type() const { return IsRewarded() ? AdType::RewardedVideo : AdType::Interstitial; }
    void Initialize();
    void Dispose() override;
    bool IsAdAvailable() const { return _sdk->IsReady(_unitId); }
    void Preload() { _sdk->Load(_format, _unitId); }
    void ShowAd(const std::string& placement, AdResultCallback onFinished);

    Event<AdInfo> AdBecameAvailable;

private:
    struct Request {
        AdResultCallback OnFinished;
        int NumClicks = 0;
        bool IsAdRevenuePaid = false;
        bool IsRewarded = false;
    };

    bool IsRewarded() const { return _format == FullScreenFormat::Rewarded; }
    void Trace(const std::string& message) const;
    void TraceEvent(std::string_view event, const std::string& detail) const;
    void Dispatch(Callback<void()> step) const;
    void Mark(std::string_view event, bool Request::* flag, const SdkAdInfo& ad);
    void OnLoaded(const SdkAdInfo& ad);
    Task<> OnLoadFailed(SdkError error);
    void OnDisplayFailed(const SdkError& error, const SdkAdInfo& ad);
    void OnHidden(const SdkAdInfo& ad);
    void OnLeftScreen();
    Task<> FinishHidden();
    void Finish(AdResult result);

    Inject<MediationSdk> _sdk;
    Inject<IThreadDispatcher> _dispatcher;
    Inject<StoredSettings> _settings;
    FullScreenFormat _format;
    std::string _unitId;
    std::optional<AdInfo> _loadedAd;
    std::optional<Request> _request;
    CancellationSource _listening;
};

} // namespace TansyBrook
