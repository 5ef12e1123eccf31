/*
 * Gives resource rewards to the player and computes their amounts. The appliers share a base that
 * looks up the ResourceData by type and runs the change inside LogChange. Two of them first skip a
 * locked resource and otherwise report a result; the others return null, so trackers record
 * nothing for them. InstallResourceRewards binds them all as IRewardApplier, the interface under
 * which RewardsController gathers them. Two kinds settle their amount late: RandomGoldRewardDef
 * must be drawn by Randomize before it is applied, and OverEnergyFromSettingsRewardDef is frozen
 * by its own applier.
 */
#include "model/rewards/resource_rewards.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/host/stored_settings.h"
#include "model/generators/generator_controller.h"
#include "model/resources/resources_data.h"
#include "model/rewards/reward_applier.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

template <class Reward>
class ResourceApplier : public RewardApplier<Reward> {
protected:
    /// Changes the resource, with a log line of what it was and became.
    void Change(ResourceType type, const std::function<void(ResourceData&)>& change) const {
        const Ref<ResourceData> resource = _resources->Get(type);
        // The explicit `this->` is needed because the base depends on the template parameter, so a
        // bare name would not be looked up there.
        this->LogChange(*resource, [&] { change(*resource); });
    }

    // Returns true when the caller must give nothing. It only reads the lock and logs, so the
    // caller has to return by itself.
    bool IgnoreIfLocked(ResourceType type) const {
        const bool locked = _resources->Get(type)->IsLocked();
        if (locked)
            Log::TraceImportant(fmt::format("Ignore reward. Resource {} is locked.", EnumName(type)));
        return locked;
    }

private:
    Inject<ResourcesData> _resources;
};

class ResourceRewardApplier : public ResourceApplier<ResourceRewardDef> {
    Ref<IRewardResult> Apply(ResourceRewardDef& reward, const AdditionalOperationInfo& info) override {
        // The check comes before Change, so a locked resource gets neither the addition nor a
        // Before/After log line. The null result makes trackers skip the reward.
        if (IgnoreIfLocked(reward.ResourceType))
            return nullptr;
        Change(reward.ResourceType, [&](ResourceData& data) { data.Add(reward.Amount(), reward.OverCapacity, info); });
        return New<ResourceRewardResult>(reward.ResourceType, reward.Amount());
    }
};

class RandomGoldRewardApplier : public ResourceApplier<RandomGoldRewardDef> {
    Ref<IRewardResult> Apply(RandomGoldRewardDef& reward, const AdditionalOperationInfo& info) override {
        // An amount of 0 stands for "not drawn yet", so Randomize has to run first and leave a
        // non-zero amount. The throw comes before Change, so the gold is untouched.
        if (reward.Amount() == 0)
            throw std::logic_error("Перед начислением награды ее нужно рандомизировать");
        Change(ResourceType::Gold, [&](ResourceData& gold) { gold.Add(reward.Amount(), false, info); });
        return nullptr;
    }
};

// One body for the reward classes that fix their resource by their type. The resource is a
// template argument because the reward has no field for it, and the `true` passed to Add lifts the
// capacity limit. There is no lock check here.
template <class Reward, ResourceType Resource>
class OverCapacityApplier : public ResourceApplier<Reward> {
    Ref<IRewardResult> Apply(Reward& reward, const AdditionalOperationInfo& info) override {
        this->Change(Resource, [&](ResourceData& data) { data.Add(reward.Amount(), true, info); });
        return nullptr;
    }
};

// Differs from OverCapacityApplier in calling Charge, which takes the amount as the level to reach
// and not as a quantity to add.
template <class Reward, ResourceType Resource>
class ChargeApplier : public ResourceApplier<Reward> {
    Ref<IRewardResult> Apply(Reward& reward, const AdditionalOperationInfo& info) override {
        this->Change(Resource, [&](ResourceData& data) { data.Charge(reward.Amount(), info); });
        return nullptr;
    }
};

class OverEnergyFromSettingsRewardApplier : public ResourceApplier<OverEnergyFromSettingsRewardDef> {
    Ref<IRewardResult> Apply(OverEnergyFromSettingsRewardDef& reward, const AdditionalOperationInfo& info) override {
        Change(ResourceType::Energy, [&](ResourceData& energy) {
            // Freezing must come before the record is deleted: it moves the stored number into the
            // reward, so Amount() still gives the same value afterwards. With an own amount of 5
            // and 20 in the settings, the reward becomes a frozen 25, and 25 is added.
            reward.FreezeReward();
            energy.Add(reward.Amount(), true, info);
            // The record goes last, so if Add throws, the stored number is still in the settings.
            if (reward.ClearRecordAfterApply)
                StoredSettings::Current().DeleteKey(reward.SettingsKey);
        });
        return nullptr;
    }
};

class GameplayEnergyInfiniteDurationRewardApplier : public ResourceApplier<GameplayEnergyInfiniteDurationRewardDef> {
    Ref<IRewardResult> Apply(GameplayEnergyInfiniteDurationRewardDef& reward,
                             const AdditionalOperationInfo& info) override {
        constexpr ResourceType Resource = ResourceType::GameplayEnergy;
        if (IgnoreIfLocked(Resource))
            return nullptr;
        // The lambda ignores the ResourceData it is handed, since the time is added through the
        // generator. Change is still used for its log of the resource before and after.
        Change(Resource,
               [&](ResourceData&) { _generator->AppendInfiniteEnergyDuration(reward.Seconds(), info.Reason); });
        return New<ResourceInfiniteDurationRewardResult>(Resource, reward.Seconds());
    }

    Inject<GameplayEnergyGeneratorController> _generator;
};

} // namespace

// Returns the list's own object, not a clone, so changing it changes the list's reward. Composites
// are not opened, and kinds with a fixed resource do not match: a PixelBucksRewardDef is not found
// when asking for PixelBucks.
Ref<RewardDef> FindResourceReward(const RewardList& rewards, ResourceType type) {
    for (const Ref<RewardDef>& reward : rewards) {
        if (const auto resource = reward.As<ResourceRewardDef>(); resource && resource->ResourceType == type)
            return reward;
    }
    return nullptr;
}

// Each binding must serve a different reward class, because RewardsController throws on a second
// applier for the same one. Instances of one template may share a resource, as the two for Energy
// do, since their reward classes differ.
void InstallResourceRewards(Container& container) {
    using enum ResourceType;
    container.Bind<ResourceRewardApplier>().As<IRewardApplier>();
    container.Bind<RandomGoldRewardApplier>().As<IRewardApplier>();
    container.Bind<OverCapacityApplier<PixelBucksRewardDef, PixelBucks>>().As<IRewardApplier>();
    container.Bind<OverCapacityApplier<OverEnergyRewardDef, Energy>>().As<IRewardApplier>();
    container.Bind<OverCapacityApplier<OverGameplayEnergyRewardDef, GameplayEnergy>>().As<IRewardApplier>();
    container.Bind<OverEnergyFromSettingsRewardApplier>().As<IRewardApplier>();
    container.Bind<ChargeApplier<ChargeEnergyRewardDef, Energy>>().As<IRewardApplier>();
    container.Bind<ChargeApplier<ChargeGameplayEnergyRewardDef, GameplayEnergy>>().As<IRewardApplier>();
    container.Bind<GameplayEnergyInfiniteDurationRewardApplier>().As<IRewardApplier>();
}

DESCRIBE(ResourceRewardDef, RewardDef) {
    FIELD(ResourceType);
    FIELD(OverCapacity);
}

DESCRIBE(RandomGoldRewardDef, RewardDef) {
    FIELD(Min);
    FIELD(Max);
}

DESCRIBE(OverEnergyFromSettingsRewardDef, RewardDef) {
    FIELD(SettingsKey);
    FIELD(ClearRecordAfterApply);
    FIELD(IsFrozen);
}

DESCRIBE(PixelBucksRewardDef, RewardDef) {}
DESCRIBE(OverEnergyRewardDef, RewardDef) {}
DESCRIBE(ChargeEnergyRewardDef, RewardDef) {}
DESCRIBE(OverGameplayEnergyRewardDef, RewardDef) {}
DESCRIBE(ChargeGameplayEnergyRewardDef, RewardDef) {}
DESCRIBE(GameplayEnergyInfiniteDurationRewardDef, DurationRewardDef) {}

ResourceRewardDef::ResourceRewardDef(TansyBrook::ResourceType type, int amount, bool overCapacity)
    : ResourceType(type), OverCapacity(overCapacity) {
    SetAmount(amount);
}

std::string ResourceRewardDef::GetGroupId() const {
    return EnumName(ResourceType);
}

std::string ResourceRewardDef::ToString() const {
    return TextWith(fmt::format("ResourceType={}, Amount={}", EnumName(ResourceType), Amount()));
}

void RandomGoldRewardDef::Randomize() {
    // The upper bound of Range is exclusive, hence the added 1: Min 10 and Max 20 call Range(10,
    // 21) and draw 10 to 20. The saturating sum keeps a Max at the int limit from wrapping to a
    // negative bound.
    SetAmount(Random::Shared().Range(Min, SaturatingAdd(Max, 1)));
}

int OverEnergyFromSettingsRewardDef::Amount() const {
    // Until the reward is frozen, the settings are read again at each call, so the result can
    // change between calls. Once it is frozen, only the own amount counts.
    return SaturatingAdd(RewardDef::Amount(), IsFrozen ? 0 : StoredSettings::Current().GetInt(SettingsKey, 0));
}

void OverEnergyFromSettingsRewardDef::FreezeReward() {
    // The order matters: Amount() must still see IsFrozen as false, or the stored number would be
    // left out. A second call changes nothing, since Amount() then returns the own amount alone.
    SetAmount(Amount());
    IsFrozen = true;
}

std::string OverEnergyFromSettingsRewardDef::ToString() const {
    return TextWith(fmt::format("Amount={}, SettingsKey={}", Amount(), SettingsKey));
}

std::string GameplayEnergyInfiniteDurationRewardDef::ToString() const {
    return TextWith(fmt::format("Duration [{}, {}", EnumName(Duration), Seconds()));
}

} // namespace TansyBrook
