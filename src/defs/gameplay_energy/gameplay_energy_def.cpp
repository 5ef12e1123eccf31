/*
 * Describes the prices, limits, sound delays, rarity weights and shop items of the energy variant.
 */
#include "defs/gameplay_energy/gameplay_energy_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

// The names have to match the enumerators in the header.
DESCRIBE_ENUM(GameplayEnergyShopItemType, GoldAmount, AdAmount, InAppInfinite);

DESCRIBE(RarityStateDef) {
    FIELD(State);
    FIELD(Weight);
    FIELD(SubscriptionWeight);
    FIELD(StarsReward);
}

DESCRIBE(GameplayEnergyShopItemDef) {
    // Starts as GoldAmount, so an item whose JSON leaves it out is of that type.
    FIELD(Type);
    FIELD(GoldCost);
    FIELD(AdPlacementId);
    FIELD(ProductId);
    FIELD(RewardIcon);
    FIELD(Rewards);
    FIELD(Restriction);
}

DESCRIBE(GameplayEnergyDef) {
    FIELD(PaintStartPrice);
    FIELD(ContinuePrice);
    FIELD(RollPrice);
    FIELD(VipIntervalMin);
    FIELD(ForcedNonPremiumCount);
    FIELD(MaxSegments);
    FIELD(OpenDropSoundDelay);
    FIELD(RollDropSoundDelay);
    FIELD(RarityStates);
    FIELD(ShopItems);
}

} // namespace TansyBrook
