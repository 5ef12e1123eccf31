/*
 * Answers each request within the call itself, with no SDK or window behind it; only the inherited
 * lock changes what it says.
 */
#pragma once

#include "monetisation/ads/providers/ad_provider.h"

namespace TansyBrook {

/// Claims to have ads, and fails to show any.
class DummyAdProvider final : public IAdsProvider {
public:
    void Initialize() override {}
    bool IsAdAvailable(AdType) const override { return !IsAdsLocked; }
    void PreloadAd(AdType) override {}
    void ShowAd(AdType, const std::string&, AdResultCallback onFinished) override {
        // Runs before ShowAd returns, so the caller's own state has to be ready by then.
        onFinished(AdResult::Failed(false));
    }
    Task<bool> ShowBanner(std::string, AdResultCallback, CancellationToken) override { return TaskFromResult(true); }
    void HideBanner() override {}
    BannerSizeData GetBannerSize() const override { return BannerSizeData::Empty(); }
};

} // namespace TansyBrook
