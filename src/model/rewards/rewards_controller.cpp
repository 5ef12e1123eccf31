/*
 * Routes each reward to the applier of its exact class and hands the result to the attached
 * trackers. Composites are flattened first, then each single reward is logged, applied and tracked
 * before the next one starts. The applier map is filled from the container on first need, and
 * lookups and additions go through Appliers() so that this has happened.
 */
#include "model/rewards/rewards_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "model/rewards/reward_def_utils.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

void Register(auto& appliers, const Ref<IRewardApplier>& applier) {
    // emplace leaves an existing entry in place and reports false, so a duplicate throws without
    // replacing the first applier.
    if (!appliers.emplace(applier->Type(), applier).second)
        throw std::invalid_argument(applier->ClassName() + " serves a reward class that already has an applier");
}

} // namespace

void RewardsController::Apply(const Ref<RewardDef>& reward, const AdditionalOperationInfo& info) {
    for (const Ref<RewardDef>& single : RewardDefUtils::Unpack(reward)) {
        Log::TraceImportant(
            fmt::format("[RewardsController] Applying reward: {}. {}", single->ToString(), info.ToString()));
        // The result may be null; it is passed on anyway, since the trackers drop null themselves.
        Track(GetApplier(single)->Apply(*single, info), info);
    }
}

void RewardsController::Apply(const RewardList& rewards, const AdditionalOperationInfo& info) {
    // One at a time, since what a composite draws depends on what was given before it.
    for (const Ref<RewardDef>& reward : RewardList(rewards))
        Apply(reward, info);
}

void RewardsController::ApplyTo(const Ref<Object>& target, const Ref<RewardDef>& reward,
                                const AdditionalOperationInfo& info) {
    ApplyTo(target, RewardList{reward}, info);
}

void RewardsController::ApplyTo(const Ref<Object>& target, const RewardList& rewards,
                                const AdditionalOperationInfo& info) {
    // Tested before the loop, so a missing target fails with nothing given.
    if (!target)
        throw std::invalid_argument("The argument \"target\" is missing");
    // The loop runs over a copy of the list, so a change to the caller's list while a reward is
    // applied cannot break the iteration. Each composite is unpacked only when its turn comes,
    // after the rewards before it were given.
    for (const Ref<RewardDef>& reward : RewardList(rewards)) {
        for (const Ref<RewardDef>& single : RewardDefUtils::Unpack(reward)) {
            Log::TraceImportant(fmt::format("[RewardsController] Applying reward to '{}': {}. {}", target->ToString(),
                                            single->ToString(), info.ToString()));
            Track(GetApplier(single)->ApplyTo(*target, *single, info), info);
        }
    }
}

bool RewardsController::CanBeApplied(const Ref<RewardDef>& reward) {
    // A null reward gives false, but a class without an applier throws from GetApplier.
    return reward && GetApplier(reward)->CanBeApplied(*reward);
}

Ref<IRewardApplier> RewardsController::GetApplier(const Ref<RewardDef>& reward) {
    // Through a reference to the object, typeid gives the class the reward really has, not
    // RewardDef. The match is exact: a class derived from a served one is not found.
    const RewardDef& kind = *reward;
    const auto found = Appliers().find(typeid(kind));
    if (found == _appliers.end())
        throw std::runtime_error("Can't find applier for type " + kind.ClassName());
    return found->second;
}

void RewardsController::AddRewardApplier(const Ref<IRewardApplier>& applier) {
    // Going through Appliers() gathers the bound appliers first. Inserting straight into an empty
    // `_appliers` would make the map look filled, and the bound ones would never be loaded.
    Register(Appliers(), applier);
}

void RewardsController::AddTracker(const Ref<RewardsTracker>& tracker) {
    // A tracker attached twice would record each result twice.
    if (std::ranges::find(_trackers, tracker) == _trackers.end())
        _trackers.push_back(tracker);
}

RewardsController::ApplierMap& RewardsController::Appliers() {
    if (_appliers.empty()) {
        // Built in a local map, so if resolving or registering throws, `_appliers` stays empty and
        // the next call starts over, not with a partial set.
        ApplierMap bound;
        for (const Ref<IRewardApplier>& applier : _container->ResolveAll<IRewardApplier>())
            Register(bound, applier);
        _appliers = std::move(bound);
    }
    return _appliers;
}

void RewardsController::Track(const Ref<IRewardResult>& result, const AdditionalOperationInfo& info) const {
    for (const Ref<RewardsTracker>& tracker : _trackers)
        tracker->TryAddResult(result, info.Reason);
}

} // namespace TansyBrook
