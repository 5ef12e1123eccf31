/*
 * Binds model values and named variables to animators and clips, then reads back parameters,
 * states and alpha after simulated time. The cases centre on timing: what is applied at once when
 * a node appears or reactivates, and what has to wait for a change, a trigger or a delay.
 */
#include "engine/animation/animator/animator.h"
#include "engine/ui/graphics/canvas_group.h"
#include "model/variables/variables_controller.h"
#include "support/bound_node_test.h"
#include "support/main_screen_test.h"

namespace TansyBrook {
namespace {

// Ends in a comma so that a binding can follow directly. Going has no transitions, so a trigger
// that fired at any moment can still be seen later in the current state.
const std::string Switchboard = R"("Animator": {"Parameters": {"On": false, "Level": 0, "Count": 0, "Go": "Trigger"},
    "States": {"Idle": {"Transitions": [{"To": "Going", "When": ["Go"]}]}, "Going": {}}}, )";

using AnimatorBindingsTest = BoundNodeTest;

TEST_F(AnimatorBindingsTest, ParametersSurviveADeactivation) {
    Model->Flag->SetValue(true);
    Model->Share->SetValue(2.7f);
    Show(Switchboard + R"("BoolAnimatorBinding": {"Path": "Flag", "Parameter": "On"},
        "BoolFloatAnimatorBinding": {"Path": "Flag", "Parameter": "Level", "TrueValue": 0.5},
        "AnimatorBinding": {"Path": "Share", "Parameter": "Count", "Type": "Int"})");
    // The values are not set again after this, so the parameters must hold once the animator has
    // been off and on. Count shows 2 because 2.7 is truncated, not rounded.
    Node->SetActive(false);
    Node->SetActive(true);
    EXPECT_TRUE(Get<Animator>()->GetBool("On"));
    EXPECT_EQ(Get<Animator>()->GetFloat("Level"), 0.5f);
    EXPECT_EQ(Get<Animator>()->GetInteger("Count"), 2);
}

TEST_F(AnimatorBindingsTest, ATriggerWaitsForItsValue) {
    for (const std::string binding :
         {R"("BoolTriggerAnimatorBinding": {"Path": "Flag", "Parameter": "Go"})",
          R"("FullProgressRandomTriggerBinding": {"Path": "Flag", "TriggerName": "Go", "RepeatTime": [0.1, 0.2]})",
          R"("ModularBooleanBinding": {"Path": "Flag", "Modules": [
              {"$Type": "AnimatorTriggerBindingModule", "Target": ".", "Trigger": "Go"}]})"}) {
        // The pass before left the flag true, which would fire the trigger as soon as the node is
        // shown.
        Model->Flag->SetValue(false);
        Show(Switchboard + binding);
        // Longer than the largest RepeatTime of 0.2 s, so a repeating trigger that ignored the
        // false value would have fired by now.
        RunSeconds(0.5);
        EXPECT_EQ(Get<Animator>()->CurrentState().Name, "Idle") << binding;
        Model->Flag->SetValue(true);
        RunSeconds(1);
        EXPECT_EQ(Get<Animator>()->CurrentState().Name, "Going") << binding;
    }
}

using VariableAnimationsTest = MainScreenTest;

TEST_F(VariableAnimationsTest, AChangeIsActedOutButThePastIsNot) {
    const auto variables = Resolve<VariablesController>();
    for (const auto& [binding, value] :
         {std::pair{R"("VariableAnimationBinding": {"VariableName": "gate"})", "Open"},
          {R"("VariableBoolAnimationBinding": {"VariableName": "gate", "ClipName": "Open"})", "1"}}) {
        const auto makeGate = [&] {
            return Instantiate(R"({"CanvasGroup": {}, "Animation": {"Clips": {"Open": {"Ease": "Linear",
                "Tracks": {"CanvasGroup.Alpha": [[0, 1], [1, 0]]}}}}, )" +
                               std::string(binding) + "}")
                ->GetComponent<CanvasGroup>();
        };
        variables->SetBoolVariable("gate", false);
        const auto witness = makeGate();
        // The witness sees this change and plays the clip from 1 to 0, standing at 0.5 after half
        // a second. The latecomer finds the value already set and must be at the clip's end, alpha
        // 0.
        variables->SetVariable("gate", value);
        const auto latecomer = makeGate();
        RunSeconds(0.5);
        EXPECT_NEAR(witness->Alpha(), 0.5, 0.05) << binding;
        EXPECT_EQ(latecomer->Alpha(), 0) << binding;
        // Both go at once, so that neither reacts when the next pass resets the same variable.
        witness->Node()->DestroyNow();
        latecomer->Node()->DestroyNow();
    }
}

TEST_F(VariableAnimationsTest, AReturnDoesNotWaitForTheDelay) {
    const auto node = Instantiate("{" + Switchboard + R"("VariableStateAnimatorBinding":
        {"VariableName": "mill", "Parameter": "On", "StateName": "Going", "Delay": 2}})");
    const auto animator = node->GetComponent<Animator>();
    Resolve<VariablesController>()->SetBoolVariable("mill", true);
    RunSeconds(1);
    EXPECT_FALSE(animator->GetBool("On"));
    // One second of the two-second delay has passed. Reactivation applies the value immediately
    // and enters Going directly, although the transition from Idle would need the Go trigger.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_TRUE(animator->GetBool("On"));
    EXPECT_EQ(animator->CurrentState().Name, "Going");
}

} // namespace
} // namespace TansyBrook
