/*
 * Keeps the little state that pretend ads need: whether the provider is started, whether an ad is
 * up, and the current banner with its callback.
 */
#pragma once

#include "monetisation/ads/providers/ad_provider.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class EditorAdBannerWindow;
class IWindowsService;

/// For developers: every ad is a window in which they choose how it ends.
class EditorAdProvider final : public IAdsProvider {
public:
    void Initialize() override { _isInitialized = true; }
    void Dispose() override { _isInitialized = false; }
    // The type is ignored, since one window serves for all of them.
    bool IsAdAvailable(AdType) const override { return _isInitialized && !IsAdsLocked; }
    void PreloadAd(AdType adsToPreload) override;
    void ShowAd(AdType type, const std::string& placement, AdResultCallback onFinished) override;
    Task<bool> ShowBanner(std::string placementId, AdResultCallback onClosed, CancellationToken token) override;
    void HideBanner() override;
    BannerSizeData GetBannerSize() const override;

private:
    LazyInject<IWindowsService> _windows;
    // While this is set, further requests for a banner are refused.
    Ref<EditorAdBannerWindow> _banner;
    AdResultCallback _onBannerClosed;
    bool _isInitialized = false;
    bool _isShowing = false;
};

} // namespace TansyBrook
