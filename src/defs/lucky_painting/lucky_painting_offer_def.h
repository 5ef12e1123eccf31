#pragma once

#include "defs/daily_bonus/daily_bonuses_def.h"
#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// An offer of the shop's pictures store.
struct PictureStoreBaseOfferDef : virtual Object {
    /// The offer is there only while these pass.
    RestrictionList Restrictions;
};

/// The lucky painting's card in the pictures store: a deck of cards for gold.
struct LuckyPaintingOfferDef : PictureStoreBaseOfferDef {
    /// In gold; below 1 the deck is free.
    IntDef Cost;
    /// Its drop decides whether the card can be bought.
    TansyBrook::LuckyPaintingDef LuckyPainting;
};

} // namespace TansyBrook
