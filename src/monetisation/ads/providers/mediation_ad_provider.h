#pragma once

#include "monetisation/ads/providers/ad_provider.h"
#include "runtime/types/inject.h"
#include <vector>

namespace TansyBrook {

class GdprController;
class MediationAdUnit;
class MediationBannerUnit;
class MediationSdk;

/// The ads of the mediation SDK, a unit for each type. It keeps the SDK told of the player's consent.
class MediationAdProvider final : public IAdsProvider {
public:
    /// Throws when two units are of one type.
    MediationAdProvider(std::string sdkKey, std::vector<Ref<MediationAdUnit>> units,
                        Ref<MediationBannerUnit> bannerUnit);

    void Initialize() override;
    void Dispose() override;
    bool IsAdAvailable(AdType type) const override;
    void PreloadAd(AdType adsToPreload) override;
    void ShowAd(AdType type, const std::string& placement, AdResultCallback onFinished) override;
    Task<bool> ShowBanner(std::string placementId, AdResultCallback onClosed, CancellationToken token) override;
    void HideBanner() override;
    BannerSizeData GetBannerSize() const override;

private:
    void OnSdkInitializedEvent();
    void PassConsent();
    Ref<MediationAdUnit> FindUnit(AdType type) const;

    Inject<MediationSdk> _sdk;
    Inject<GdprController> _gdpr;
    std::string _sdkKey;
    std::vector<Ref<MediationAdUnit>> _units;
    Ref<MediationBannerUnit> _bannerUnit;
    bool _isInitialized = false;
};

} // namespace TansyBrook
