#pragma once

#include "defs/catalogue/level_mutators.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// Replaces a picture's reward, in memory, by stars for its size class (or, with the picture roulette, for its rarity)
/// and gold for its cells.
struct LevelCollectionLevelDataMutatorDef : LevelDataMutatorDef {
    using LevelDataMutatorDef::Apply;
    void Apply(const Ref<LevelData>& level) const override;

    FloatDef GoldPerSegment;
};

} // namespace TansyBrook
