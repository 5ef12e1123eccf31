// The offer that ends the ads, and the condition that tells whether the player has bought it.
#pragma once

#include <vector>

#include "defs/liveops/offer_event_def.h"
#include "runtime/text/pattern.h"

namespace TansyBrook {

struct PurchaseInfo;

/// An offer that sells the end of the ads. It is an offer like any other; its kind alone gives it its own window.
struct NoAdsOfferEventDef : OfferEventDef {};

/// Passes when whether the player has bought a no-ads product equals `IsPurchased`.
struct NoAdsRestrictionDef : RestrictionDef {
    /// The store ids of the no-ads products; its dots match any character.
    static constexpr char ProductPattern[] = "^com.varnholtgames.thimblecourt.noads.*$";

    bool IsPasses() const override;

    /// Whether any of the purchases is of a no-ads product.
    static bool CheckNoAdsProduct(const std::vector<PurchaseInfo>& purchases);
    static Pattern GetNoAdsProductRegex() { return Pattern(ProductPattern); }

    bool IsPurchased = false;
};

} // namespace TansyBrook
