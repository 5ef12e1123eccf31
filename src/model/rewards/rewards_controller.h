#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "model/rewards/reward_applier.h"
#include "model/rewards/rewards_tracker.h"

namespace TansyBrook {

/// The one way to give the player something. A composite is flattened first. An error ends the call: what came before
/// it stays given and the rest is not.
class RewardsController : public virtual Object {
public:
    /// Does not test the rewards' restrictions; see CanBeApplied.
    void Apply(const Ref<RewardDef>& reward, const AdditionalOperationInfo& info);
    void Apply(const RewardList& rewards, const AdditionalOperationInfo& info);
    /// For rewards that act on something, such as a picture; the others ignore the target.
    void ApplyTo(const Ref<Object>& target, const Ref<RewardDef>& reward, const AdditionalOperationInfo& info);
    void ApplyTo(const Ref<Object>& target, const RewardList& rewards, const AdditionalOperationInfo& info);
    /// False for none. A composite has no applier to ask, so flatten it first.
    bool CanBeApplied(const Ref<RewardDef>& reward);

    /// The applier of the reward's exact class; throws when there is none.
    Ref<IRewardApplier> GetApplier(const Ref<RewardDef>& reward);
    /// Adds an applier that is not bound in the container. Throws when its reward class has one.
    void AddRewardApplier(const Ref<IRewardApplier>& applier);

    void AddTracker(const Ref<RewardsTracker>& tracker);
    void RemoveTracker(const Ref<RewardsTracker>& tracker) { std::erase(_trackers, tracker); }

private:
    using ApplierMap = std::unordered_map<std::type_index, Ref<IRewardApplier>>;

    /// Gathered on first use, since the services behind the appliers give rewards themselves.
    ApplierMap& Appliers();
    void Track(const Ref<IRewardResult>& result, const AdditionalOperationInfo& info) const;

    Inject<Container> _container;
    ApplierMap _appliers;
    std::vector<Ref<RewardsTracker>> _trackers;
};

} // namespace TansyBrook
