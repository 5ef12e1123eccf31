/*
 * Describes the mutators and applies them in list order, to the core definition or to each
 * picture.
 */
#include "defs/catalogue/level_mutators.h"

#include "defs/records/runtime_core_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LevelMutatorDef) {}
DESCRIBE(FreezeBombCoolingMutatorDef, LevelMutatorDef) {}
DESCRIBE(DoubleAllBoostersMutatorDef, LevelMutatorDef) {}
DESCRIBE(SkipScreenMutatorDef, LevelMutatorDef) {
    FIELD(Screens);
}
DESCRIBE(LevelDataMutatorDef) {}

void FreezeBombCoolingMutatorDef::Apply(RuntimeCoreDef& coreDef) const {
    // Writes through coreDef's booster definition, which must be set by then.
    coreDef.BombBoosterDef->CoolingStep = 0;
}

void SkipScreenMutatorDef::Apply(RuntimeCoreDef& coreDef) const {
    // Replaces the list instead of adding to it, so of two such mutators the later one wins.
    coreDef.SkipScreens = Screens;
}

void LevelMutatorDefUtils::Apply(const std::vector<Ref<LevelMutatorDef>>& mutators, RuntimeCoreDef& coreDef) {
    for (const Ref<LevelMutatorDef>& mutator : mutators)
        mutator->Apply(coreDef);
}

void LevelDataMutatorDef::Apply(const std::vector<Ref<LevelData>>& levels) const {
    for (const Ref<LevelData>& level : levels)
        Apply(level);
}

} // namespace TansyBrook
