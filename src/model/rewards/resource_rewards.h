#pragma once

#include <optional>
#include <string>

#include "defs/records/reward_def.h"

namespace TansyBrook {

/// Binds the appliers of the kinds below.
void InstallResourceRewards(Container& container);

/// `Amount` of any resource.
struct ResourceRewardDef : RewardDef, IGroupableReward {
    explicit ResourceRewardDef(TansyBrook::ResourceType type = {}, int amount = 0, bool overCapacity = false);

    std::string GetGroupId() const override;
    std::optional<TansyBrook::ResourceType> AssociatedResource() const override { return ResourceType; }
    std::string ToString() const override;

    TansyBrook::ResourceType ResourceType;
    bool OverCapacity;
};

/// The first ResourceRewardDef of that type, or none.
Ref<RewardDef> FindResourceReward(const RewardList& rewards, ResourceType type);

/// The base of the kinds whose class names the resource.
struct FixedResourceRewardDef : RewardDef {
    std::string ToString() const override { return TextWith("Amount=" + std::to_string(Amount())); }
};

/// Gold from `Min` to `Max`, both included. Applying it before it is drawn throws.
struct RandomGoldRewardDef : FixedResourceRewardDef, IGroupableReward, IRandomReward {
    void Randomize() override;
    std::string GetGroupId() const override { return "Gold"; }
    std::optional<ResourceType> AssociatedResource() const override { return ResourceType::Gold; }

    int Min = 0;
    int Max = 0;
};

/// Pixel bucks, whatever the capacity.
struct PixelBucksRewardDef : FixedResourceRewardDef, IGroupableReward {
    std::string GetGroupId() const override { return "PixelBucks"; }
    std::optional<ResourceType> AssociatedResource() const override { return ResourceType::PixelBucks; }
};

/// Energy, whatever the capacity.
struct OverEnergyRewardDef : FixedResourceRewardDef, IGroupableReward {
    std::string GetGroupId() const override { return "OverEnergy"; }
    std::optional<ResourceType> AssociatedResource() const override { return ResourceType::Energy; }
};

/// Energy, whatever the capacity: its own amount plus the number in the stored settings under `SettingsKey`.
struct OverEnergyFromSettingsRewardDef : RewardDef {
    int Amount() const override;
    /// Takes the stored number into the reward's own amount, once.
    void FreezeReward();
    std::optional<ResourceType> AssociatedResource() const override { return ResourceType::Energy; }
    std::string ToString() const override;

    std::string SettingsKey;
    bool ClearRecordAfterApply = false;
    bool IsFrozen = false;
};

/// Tops energy up to `Amount`.
struct ChargeEnergyRewardDef : FixedResourceRewardDef {};

/// Gameplay energy, whatever the capacity.
struct OverGameplayEnergyRewardDef : FixedResourceRewardDef, IGroupableReward {
    std::string GetGroupId() const override { return "OverGameplayEnergy"; }
};

/// Tops gameplay energy up to `Amount`.
struct ChargeGameplayEnergyRewardDef : FixedResourceRewardDef {};

/// A span of infinite gameplay energy. It does not group, since merging sums amounts and would lose durations.
struct GameplayEnergyInfiniteDurationRewardDef : DurationRewardDef {
    std::optional<ResourceType> AssociatedResource() const override { return ResourceType::GameplayEnergy; }
    std::string DefaultIconName() const override { return {}; }
    std::string DefaultIconPath() const override { return "Icons/Rewards/infgameplayenergy"; }
    std::string ToString() const override;
};

} // namespace TansyBrook
