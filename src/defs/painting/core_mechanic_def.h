#pragma once

#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

class CoreMechanicData;
class ICoreMechanic;
class RewardDef;

/// One variant of a mechanic's tuning.
struct CoreMechanicConfigDef : virtual Object {
    /// Works out what follows from the members, once they are loaded.
    virtual void Initialize() {}

    std::string Id;
    RestrictionList Restriction;
};

/// A set of rules that runs while a picture is painted. A kind names its controller and may keep data of its own.
struct CoreMechanicDef : virtual Object {
    /// The player's side of the mechanic. Kinds make theirs in the model, beside the data.
    virtual Ref<CoreMechanicData> CreateDataInternal();
    /// The single instance that plays this kind. The base knows none, and throws.
    virtual Ref<ICoreMechanic> ResolveController(Container& container) const;

    std::string Id;
    /// In order of preference.
    std::vector<Ref<CoreMechanicConfigDef>> Configs;
    /// When the mechanic takes part in a level.
    RestrictionList Restriction;
};

/// The price of one continue after a failure, and what comes with it.
struct CoreMechanicRetryDef : virtual Object {
    int GoldCost = 0;
    std::vector<Ref<RewardDef>> Rewards;
};

struct CoreMechanicsDef : virtual Object {
    /// Their order here is their order everywhere.
    std::vector<Ref<CoreMechanicDef>> Mechanics;
    /// By the picture's RetryCount; the last serves all later ones.
    std::vector<Ref<CoreMechanicRetryDef>> Retries;
};

} // namespace TansyBrook
