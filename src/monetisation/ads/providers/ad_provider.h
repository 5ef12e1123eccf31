#pragma once

#include "monetisation/ads/ad_info.h"
#include "monetisation/ads/ad_result.h"
#include "monetisation/ads/banner_size_data.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include <string>

namespace TansyBrook {

using AdResultCallback = Callback<void(AdResult)>;

/// A source of full-screen ads. Features ask IAdsController instead.
class IAdProvider : public virtual Object {
public:
    virtual void Initialize() = 0;
    virtual bool IsAdAvailable(AdType type) const = 0;
    virtual void PreloadAd(AdType adsToPreload) = 0;
    /// `onFinished` is called exactly once, unless this throws.
    virtual void ShowAd(AdType type, const std::string& placement, AdResultCallback onFinished) = 0;

    Event<AdInfo> AdBecameAvailable;
};

class IBannerAdProvider : public virtual Object {
public:
    virtual void Initialize() = 0;
    /// True when this call put a banner on the screen; `onClosed` is then called when it is hidden.
    virtual Task<bool> ShowBanner(std::string placementId, AdResultCallback onClosed, CancellationToken token) = 0;
    virtual void HideBanner() = 0;
    virtual BannerSizeData GetBannerSize() const = 0;
};

class ICheatableAdProvider : public virtual Object {
public:
    /// While it is set, no full-screen ad is available.
    bool IsAdsLocked = false;
};

/// A whole source of ads.
class IAdsProvider : public IAdProvider, public IBannerAdProvider, public ICheatableAdProvider {
public:
    void Initialize() override = 0;
};

} // namespace TansyBrook
