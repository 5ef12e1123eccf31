#pragma once

#include <vector>

#include "defs/records/booster_type.h"
#include "defs/records/resource_type.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

/// What an applier reports that it gave.
class IRewardResult : public virtual Object {};

using RewardResultList = std::vector<Ref<IRewardResult>>;

/// A result that stands for several.
class IUnpackableRewardResult : public virtual Object {
public:
    virtual RewardResultList Unpack() const = 0;
};

struct ResourceRewardResult : IRewardResult {
    ResourceRewardResult(TansyBrook::ResourceType type, int amount) : ResourceType(type), Amount(amount) {}

    TansyBrook::ResourceType ResourceType;
    /// What the reward promised, even where the capacity cut it.
    int Amount;
};

/// Its amount is the seconds of infinite time.
struct ResourceInfiniteDurationRewardResult : ResourceRewardResult {
    using ResourceRewardResult::ResourceRewardResult;
};

struct BoosterRewardResult : IRewardResult {
    BoosterRewardResult(TansyBrook::BoosterType type, int amount) : BoosterType(type), Amount(amount) {}

    TansyBrook::BoosterType BoosterType;
    int Amount;
};

} // namespace TansyBrook
