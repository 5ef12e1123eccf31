#pragma once

#include <functional>
#include <stdexcept>
#include <typeindex>

#include "core/operation_info.h"
#include "defs/records/reward_def.h"
#include "model/rewards/reward_results.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// Thrown by an applier that works only through ApplyTo.
class RewardTargetNeededException : public std::logic_error {
public:
    explicit RewardTargetNeededException(const std::string& message = "The reward needs a target")
        : std::logic_error(message) {}
};

/// Gives rewards of exactly one class. RewardsController finds every applier that is bound as this interface.
class IRewardApplier : public virtual Object {
public:
    virtual std::type_index Type() const = 0;
    virtual bool CanBeApplied(const RewardDef& reward) const = 0;
    /// The result may be none.
    virtual Ref<IRewardResult> Apply(RewardDef& reward, const AdditionalOperationInfo& info) = 0;
    virtual Ref<IRewardResult> ApplyTo(Object& target, RewardDef& reward, const AdditionalOperationInfo& info) = 0;

protected:
    /// Logs the text form of `subject` before and after the change, even one that fails.
    static void LogChange(const Object& subject, const std::function<void()>& change);
};

/// The base of the applier for the reward class T. Handed another class, it throws std::bad_cast.
template <class T>
class RewardApplier : public IRewardApplier {
public:
    std::type_index Type() const final { return typeid(T); }

protected:
    virtual bool CanBeApplied(const T& reward) const { return RestrictionDefUtils::IsPasses(reward.Restrictions); }
    virtual Ref<IRewardResult> Apply(T& reward, const AdditionalOperationInfo& info) = 0;
    virtual Ref<IRewardResult> ApplyTo(Object&, T& reward, const AdditionalOperationInfo& info) {
        return Apply(reward, info);
    }

private:
    bool CanBeApplied(const RewardDef& reward) const final { return CanBeApplied(dynamic_cast<const T&>(reward)); }
    Ref<IRewardResult> Apply(RewardDef& reward, const AdditionalOperationInfo& info) final {
        return Apply(dynamic_cast<T&>(reward), info);
    }
    Ref<IRewardResult> ApplyTo(Object& target, RewardDef& reward, const AdditionalOperationInfo& info) final {
        return ApplyTo(target, dynamic_cast<T&>(reward), info);
    }
};

} // namespace TansyBrook
