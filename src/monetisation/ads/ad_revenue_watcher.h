#pragma once

#include "runtime/types/inject.h"

namespace TansyBrook {

class AbTestsData;
class AdsData;
class AttributionSdk;
class MediationSdk;
class ProductAnalyticsSdk;
struct SdkAdInfo;

/// Passes what each ad earned to product analytics and, banners apart, to attribution. It goes round the analytics
/// service, so nothing switches it off.
class AdRevenueWatcher final : public virtual Object {
private:
    void Setup() override;
    void LogImpression(const SdkAdInfo& ad) const;
    void TrackRevenue(const SdkAdInfo& ad, bool isRewarded) const;

    Inject<MediationSdk> _mediation;
    LazyInject<AttributionSdk> _attribution;
    LazyInject<ProductAnalyticsSdk> _productAnalytics;
    LazyInject<AdsData> _adsData;
    LazyInject<AbTestsData> _abTests;
};

} // namespace TansyBrook
