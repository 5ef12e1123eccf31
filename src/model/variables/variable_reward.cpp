/*
 * Describes the reward's two fields and applies it by writing them through the variables
 * controller.
 */
#include "model/variables/variable_reward.h"

#include "model/variables/variables_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(VariableRewardDef, RewardDef) {
    FIELD(Name);
    FIELD(Value);
}

Ref<IRewardResult> VariableRewardApplier::Apply(VariableRewardDef& reward, const AdditionalOperationInfo&) {
    _variables->SetVariable(reward.Name, reward.Value);
    // The change of the variable is the whole effect, so there is no result object.
    return nullptr;
}

} // namespace TansyBrook
