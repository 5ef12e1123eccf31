#include "defs/catalogue/level_mutators.h"
#include "defs/records/runtime_core_def.h"
#include "model/boosters/booster_data.h"

namespace TansyBrook {

// The mutator that changes the player's own boosters acts here, where they are; the others act on definitions alone.
void DoubleAllBoostersMutatorDef::Apply(RuntimeCoreDef& coreDef) const {
    for (const Ref<BoosterData>& booster : coreDef.Boosters)
        booster->Add(booster->Amount(), AdditionalOperationInfo("Unknown", ""));
}

} // namespace TansyBrook
