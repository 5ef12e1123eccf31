#pragma once

#include <string>
#include <vector>

#include "defs/records/reward_def.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

/// A card game for pictures: each card hides one picture; one is free, the others cost a rewarded ad.
struct LuckyPaintingDef {
    /// The ad that pays the other cards; blank for none, which leaves only the free card.
    std::string AdPlacementId;
    /// Unpacked into the cards' rewards, a card a reward, in order.
    Ref<RewardDef> Drop;
};

/// One day of the calendar. The day belongs to the calendar only while its restrictions pass.
struct DailyBonusDef : virtual Object {
    RestrictionList Restrictions;
};

/// A day of items, taken through its claim window.
struct ItemDailyBonusDef : DailyBonusDef {
    /// The tile's image.
    std::string Icon;
    /// The claim window's image; empty for the tile's.
    std::string IconLarge;
    /// The key of the reward's name.
    std::string ItemName;
    /// Shown as it stands under the name, such as "x3".
    std::string ItemAmount;
    /// Those whose own restrictions pass are given.
    RewardList Rewards;
};

/// A day that opens a loot box of the definitions.
struct LootboxDailyBonusDef : DailyBonusDef {
    std::string LootboxId;
};

/// A day of the lucky painting's cards.
struct LuckyPaintingDailyBonusDef : DailyBonusDef {
    TansyBrook::LuckyPaintingDef LuckyPainting;
};

/// The daily bonus: a calendar of days taken one a calendar day, in order (docs/daily_bonus.md).
struct DailyBonusesDef : virtual Object {
    /// The whole calendar is offered only while these pass.
    RestrictionList Restrictions;
    /// In calendar order.
    std::vector<Ref<DailyBonusDef>> Bonuses;
};

} // namespace TansyBrook
