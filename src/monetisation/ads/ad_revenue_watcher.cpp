/*
 * Listens to the mediation SDK's revenue events and reports each one onwards. Every format goes to
 * product analytics as an impression; rewarded and interstitial ads go to attribution as well,
 * along with the player's paid view counts and test groups. Setup makes the subscriptions, and
 * nothing is reported before it has run.
 */
#include "monetisation/ads/ad_revenue_watcher.h"

#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "model/ads/ads_data.h"
#include "standins/ads/mediation_sdk.h"
#include "standins/attribution/attribution_sdk.h"
#include "standins/backend/reporting_sdks.h"

namespace TansyBrook {

namespace {

constexpr const char* Currency = "USD";

} // namespace

void AdRevenueWatcher::Setup() {
    // Banners are subscribed only here, which is what keeps them out of attribution.
    for (SdkAdCallbacks* format : {&_mediation->Interstitial, &_mediation->Rewarded, &_mediation->Banner})
        format->RevenuePaid.Subscribe(this, &AdRevenueWatcher::LogImpression);
    // The kind of ad is fixed by the event it came from, not read from the ad's AdFormat text.
    _mediation->Rewarded.RevenuePaid.Subscribe(this, [this](const SdkAdInfo& ad) { TrackRevenue(ad, true); });
    _mediation->Interstitial.RevenuePaid.Subscribe(this, [this](const SdkAdInfo& ad) { TrackRevenue(ad, false); });
}

void AdRevenueWatcher::LogImpression(const SdkAdInfo& ad) const {
    _productAnalytics->LogEvent("ad_impression", {{"ad_platform", MediationSdk::Name},
                                                  {"ad_source", ad.NetworkName},
                                                  {"ad_unit_name", ad.AdUnitIdentifier},
                                                  {"ad_format", ad.AdFormat},
                                                  {"value", ad.Revenue},
                                                  {"currency", Currency}});
}

void AdRevenueWatcher::TrackRevenue(const SdkAdInfo& ad, bool isRewarded) const {
    // The counters take this ad in only when it closes.
    const int paidRewarded = _adsData->NumPaidRewardedVideo + (isRewarded ? 1 : 0);
    // Only the counter of this ad's own kind goes up: with 4 rewarded and 2 interstitial ads
    // counted so far, a paid rewarded ad reports 5 and 2, a paid interstitial 4 and 3.
    const int paidInterstitial = _adsData->NumPaidInterstitial + (isRewarded ? 0 : 1);
    _attribution->TrackAdRevenue(
        {.Source = MediationSdk::Name,
         .Revenue = ad.Revenue,
         .Currency = Currency,
         .Network = ad.NetworkName,
         .Unit = ad.AdUnitIdentifier,
         .Placement = ad.Placement,
         .CallbackParameters = {{"ad_revenue_network", ad.NetworkName},
                                {"ab_group", _abTests->ABGroups()},
                                {"ad_type", isRewarded ? "rewarded" : "interstitial"},
                                {"ad_paid_views_rewarded", std::to_string(paidRewarded)},
                                {"ad_paid_views_interstitial", std::to_string(paidInterstitial)}}});
    Log::Trace("[AdRevenueWatcher] Revenue tracked: adInfo=" + ad.ToString());
}

} // namespace TansyBrook
