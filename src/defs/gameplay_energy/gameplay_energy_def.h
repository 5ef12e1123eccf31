#pragma once

#include "defs/catalogue/level_def.h"
#include "defs/records/reward_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// How often the picture roulette offers a rarity, and what a picture of it pays.
struct RarityStateDef : virtual Object {
    RarityState State = RarityState::None;
    int Weight = 0;
    int SubscriptionWeight = 0;
    int StarsReward = 0;
};

enum class GameplayEnergyShopItemType { GoldAmount, AdAmount, InAppInfinite };

struct GameplayEnergyShopItemDef : virtual Object {
    GameplayEnergyShopItemType Type = GameplayEnergyShopItemType::GoldAmount;
    IntDef GoldCost;
    std::string AdPlacementId;
    std::string ProductId;
    std::string RewardIcon;
    RewardList Rewards;
    RestrictionList Restriction;
};

/// The variant of the game in which a roulette chooses the pictures and painting costs energy.
struct GameplayEnergyDef : virtual Object {
    IntDef PaintStartPrice;
    IntDef ContinuePrice;
    IntDef RollPrice;
    /// The minutes between two premium pictures for a player without a subscription.
    IntDef VipIntervalMin;
    /// How many of the first choices are never premium.
    IntDef ForcedNonPremiumCount;
    IntDef MaxSegments;
    FloatDef OpenDropSoundDelay;
    FloatDef RollDropSoundDelay;
    std::vector<Ref<RarityStateDef>> RarityStates;
    std::vector<Ref<GameplayEnergyShopItemDef>> ShopItems;
};

} // namespace TansyBrook
