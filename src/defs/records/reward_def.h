#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/records/resource_type.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

class RewardAvailabilityCheckContext;

/// Something to give the player. Those in the definitions are shared, so code that changes one works on a clone.
class RewardDef : public virtual Object {
public:
    /// A kind whose amount follows from its other members overrides this.
    virtual int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    /// Rounds down.
    void MultiplyAmount(float multiplier);
    /// A reward of the same class with the same described fields.
    Ref<RewardDef> Clone();

    // How screens show the kind; they ask through RewardDefUtils.
    virtual std::optional<ResourceType> AssociatedResource() const { return std::nullopt; }
    /// The name of a sprite in Icons/Rewards; by default the associated resource's.
    virtual std::string DefaultIconName() const;
    /// The key of a sprite that is shown in place of the named one.
    virtual std::string DefaultIconPath() const { return {}; }
    virtual std::string FlowEffectKey() const;

    /// A sprite key that replaces the kind's icon.
    std::string Icon;
    std::string Description;
    std::vector<std::string> Tags;
    RestrictionList Restrictions;

protected:
    /// The usual text form, "[Type=<class>, <details>]".
    std::string TextWith(std::string_view details) const;

private:
    int _amount = 0;
};

using RewardList = std::vector<Ref<RewardDef>>;

/// Rewards with the same group id may be merged into one by summing their amounts.
class IGroupableReward : public virtual Object {
public:
    virtual std::string GetGroupId() const = 0;
};

/// A reward whose amount is drawn, on a clone, before it is applied.
class IRandomReward : public virtual Object {
public:
    virtual void Randomize() = 0;
};

/// A reward that carries a label saying where it came from. The kind describes it, with FIELD(Context).
class IContextReward : public virtual Object {
public:
    std::string Context;
};

/// A reward that can run out.
class IDynamicAvailabilityReward : public virtual Object {
public:
    virtual bool IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const = 0;
};

/// A reward that stands for others and has no applier of its own.
class IUnpackableReward : public virtual Object {
public:
    virtual RewardList Unpack() const = 0;
};

/// Several rewards as one; its amount is their number.
struct CollectionRewardDef : RewardDef, IUnpackableReward {
    int Amount() const override { return static_cast<int>(Rewards.size()); }
    RewardList Unpack() const override { return Rewards; }
    std::string DefaultIconName() const override;

    RewardList Rewards;
};

/// Names a chest. It can be defined and shown, but not applied.
struct ChestRewardDef : RewardDef {
    std::string ToString() const override { return TextWith("ChestId=" + ChestId); }

    std::string ChestId;
};

/// The values are seconds.
enum class DurationType {
    Unknown = 0,
    Minutes30 = 1800,
    Hours1 = 3600,
    Hours3 = 10800,
    Hours6 = 21600,
    Hours12 = 43200,
    Hours24 = 86400,
    Days2 = 172800,
    Days3 = 259200,
};

/// The base of rewards that last for a time.
struct DurationRewardDef : RewardDef {
    int Seconds() const { return static_cast<int>(Duration); }

    DurationType Duration = DurationType::Unknown;
};

} // namespace TansyBrook
