#pragma once

#include <string>
#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class LevelData;
struct RuntimeCoreDef;

/// A rule that a picture carries to change how its game is set up.
struct LevelMutatorDef : virtual Object {
    virtual void Apply(RuntimeCoreDef& coreDef) const = 0;
};

struct FreezeBombCoolingMutatorDef : LevelMutatorDef {
    void Apply(RuntimeCoreDef& coreDef) const override;
};

/// Doubles the player's own stock, for good. It acts in the model, beside the stock.
struct DoubleAllBoostersMutatorDef : LevelMutatorDef {
    void Apply(RuntimeCoreDef& coreDef) const override;
};

struct SkipScreenMutatorDef : LevelMutatorDef {
    void Apply(RuntimeCoreDef& coreDef) const override;

    /// The names of end-of-level steps.
    std::vector<std::string> Screens;
};

namespace LevelMutatorDefUtils {
void Apply(const std::vector<Ref<LevelMutatorDef>>& mutators, RuntimeCoreDef& coreDef);
}

/// A change that an album or an offer makes to each of its pictures.
struct LevelDataMutatorDef : virtual Object {
    virtual void Apply(const Ref<LevelData>& level) const = 0;
    void Apply(const std::vector<Ref<LevelData>>& levels) const;
};

} // namespace TansyBrook
