/*
 * Decides whether a no-ads restriction holds by matching the product ids of the player's recorded
 * purchases against one pattern.
 */
#include "liveops/noads/no_ads_offer.h"

#include <algorithm>

#include "core/service_locator.h"
#include "model/player/in_apps_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(NoAdsOfferEventDef, OfferEventDef) {}

DESCRIBE(NoAdsRestrictionDef, RestrictionDef) {
    FIELD(IsPurchased);
}

bool NoAdsRestrictionDef::IsPasses() const {
    // With no purchases the check gives false, so a restriction passes when IsPurchased is false
    // and fails when it is true.
    return CheckNoAdsProduct(ServiceLocatorHack::Resolve<InAppsData>()->Purchases) == IsPurchased;
}

bool NoAdsRestrictionDef::CheckNoAdsProduct(const std::vector<PurchaseInfo>& purchases) {
    const Pattern pattern = GetNoAdsProductRegex();
    return std::ranges::any_of(
        purchases, [&pattern](const PurchaseInfo& purchase) { return pattern.IsMatch(purchase.ProductId); });
}

} // namespace TansyBrook
