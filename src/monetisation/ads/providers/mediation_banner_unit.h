#pragma once

#include "monetisation/ads/providers/ad_provider.h"
#include "runtime/types/inject.h"
#include "standins/ads/mediation_sdk.h"
#include <optional>

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IRemoteConfigProvider;
class IThreadDispatcher;

/// The mediation SDK's banner. It is created when it is first shown, and then kept.
class MediationBannerUnit final : public virtual Object {
public:
    /// Where banners go from their next showing on.
    static BannerPosition& Position();
    /// Whether the screen's shape is nearer to 4:3 than to 16:9, which calls for the smaller banner.
    static bool IsScreenSquarish();

    explicit MediationBannerUnit(std::string unitId) : _unitId(std::move(unitId)) {}

    void Initialize();
    void Dispose() override { _sdk->Banner.UnsubscribeAll(this); }
    Task<bool> ShowBanner(std::string placementId, AdResultCallback onClosed, CancellationToken token);
    void HideBanner();
    /// In pixels. Both throw BannerNotLoadedException before the first load.
    Vector2 GetBannerSize() const;
    float GetBannerHeight() const;

    Event<AdInfo> BannerBecameAvailable;

private:
    struct Displayed {
        AdResultCallback OnClosed;
        int NumClicks = 0;
    };

    Task<> OnLoaded(SdkAdInfo ad);
    void RequireLoaded() const;

    Inject<MediationSdk> _sdk;
    Inject<IThreadDispatcher> _dispatcher;
    Inject<IRemoteConfigProvider> _remoteConfig;
    Inject<StoredSettings> _settings;
    std::string _unitId;
    int _failureTimeout = 0;
    bool _isCreated = false;
    bool _isLoaded = false;
    std::optional<Displayed> _displayed;
    BannerPosition _position{};
};

} // namespace TansyBrook
