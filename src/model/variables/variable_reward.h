/*
 * Declares a reward that carries a variable's name and text, and the applier that writes them to
 * the player's variables.
 */
#pragma once

#include <string>

#include "model/rewards/reward_applier.h"

namespace TansyBrook {

class VariablesController;

/// Sets a player variable.
struct VariableRewardDef : RewardDef {
    std::string Name;
    // Stored as it is; "1" makes the variable a set flag.
    std::string Value;
};

class VariableRewardApplier : public RewardApplier<VariableRewardDef> {
    Ref<IRewardResult> Apply(VariableRewardDef& reward, const AdditionalOperationInfo& info) override;

    Inject<VariablesController> _variables;
};

} // namespace TansyBrook
