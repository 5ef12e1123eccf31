/*
 * Checks small animation components by building each from JSON, running a counted number of frames
 * and reading the result. A frame lasts a sixtieth of a second, so the frame counts and expected
 * values below follow from the delays and rates in the JSON. Animator tests other than the one for
 * the input lock share a builder that puts a single behaviour on a single state.
 */
#include <fmt/format.h>

#include "engine/ui/graphics/image.h"
#include "support/services_test.h"
#include "ui/input/input_service.h"
#include "view/animation/animator_utilities.h"
#include "view/animation/image_animation.h"

namespace TansyBrook {
namespace {

class AnimationHelpers : public ServicesTest {
protected:
    // The argument is spliced in after "$Type":, so it starts with the quoted type name and may go
    // on with that behaviour's other fields. The doubled braces are how fmt writes a literal
    // brace.
    static Ref<Animator> WithBehaviour(std::string_view behaviour) {
        return Instantiate(fmt::format(R"({{"Animator": {{"Parameters": {{"In": 2, "Out": 0}},
            "States": {{"Only": {{"Behaviours": [{{"$Type": {}}}]}}}}}}}})",
                                       behaviour))
            ->GetComponent<Animator>();
    }
};

TEST_F(AnimationHelpers, StateBehavioursSetTheirParameter) {
    // ModifyParameter gives 2 * 3 + 1 = 7. The delay of 0.5 to 0.6 seconds ends between frames 30
    // and 36, so frame 29 is still too early and 39 is late enough. 84 frames are 1.4 seconds, of
    // which the fraction 0.4 remains. The random int must be 4, as its upper bound is left out.
    // The timer fires near frame 60, and 15 frames later half of the 0.5 second transition has
    // gone from 0 to 4 of 8.
    const std::tuple<const char*, int, float> cases[] = {
        {R"("ModifyParameter", "Input": "In", "Output": "Out", "Factor": 3, "Offset": 1)", 1, 7},
        {R"("SetBoolOnEnter", "Parameter": "Out", "Value": true, "MinDelay": 0.5, "MaxDelay": 0.6)", 29, 0},
        {R"("SetBoolOnEnter", "Parameter": "Out", "Value": true, "MinDelay": 0.5, "MaxDelay": 0.6)", 39, 1},
        {R"("SetNormalizedTimeOnUpdate", "ParameterName": "Out")", 84, 0.4f},
        {R"("SetRandomIntParameterOnEnter", "ParameterName": "Out", "Min": 4, "Max": 5)", 1, 4},
        {R"("SetFloatParameterOnRandomTimer", "Parameter": "Out", "AvailableValues": [8], "TransitionTime": 0.5,
            "MinTimer": 0.99, "MaxTimer": 0.99)",
         75, 4},
    };
    for (const auto& [behaviour, frames, value] : cases) {
        const auto animator = WithBehaviour(behaviour);
        RunFrames(frames);
        EXPECT_NEAR(animator->GetFloat("Out"), value, 1e-3) << behaviour;
    }
}

TEST_F(AnimationHelpers, WhilePlayingWaitsForTheEndOfAClampedStateAndSurvivesTheAnimator) {
    const auto animator = WithBehaviour(R"("ClampNormalizedTime")");
    EXPECT_TRUE(Await(AnimatorUtilities::WhilePlaying(animator)));
    RunFrames(10);
    EXPECT_EQ(animator->CurrentState().NormalizedTime, 1);
    // The state already stands at its end, so there is nothing to wait for and the answer is
    // false.
    EXPECT_FALSE(Await(AnimatorUtilities::WhilePlaying(animator)));

    // Here the animator is destroyed during the wait, which must still end, with one error
    // reported.
    EXPECT_TRUE(Await(AnimatorUtilities::WhilePlaying(WithBehaviour(R"("DestroyOnEnter")"))));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AnimationHelpers, AStateHoldsTheInputLockUntilItIsLeftOrItsAnimatorGoes) {
    const auto node = Instantiate(R"({"Animator": {"States": {
        "Busy": {"Behaviours": [{"$Type": "LockInputAnimatorState"}], "Transitions": [{"To": "Idle"}]}, "Idle": {}}}})");
    const auto input = Resolve<IInputService>();
    RunFrames();
    EXPECT_TRUE(input->IsLocked());
    RunSeconds(1.1);
    EXPECT_FALSE(input->IsLocked());

    // Play enters the state at once, so the lock is there without a frame in between; DestroyNow
    // then has to release it although the state is never left.
    node->GetComponent<Animator>()->Play("Busy");
    EXPECT_TRUE(input->IsLocked());
    node->DestroyNow();
    EXPECT_FALSE(input->IsLocked());
}

TEST_F(AnimationHelpers, AFlipBookShowsItsFramesInTheOrderOfItsMode) {
    for (const auto& [mode, expected] : {std::pair{"Once", "012222"}, {"Loop", "012012"}, {"PingPong", "012101"}}) {
        const auto node = Instantiate(fmt::format(R"({{"Image": {{}}, "ImageAnimation": {{"Mode": "{}",
            "FramesPerSecond": 10, "Sprites": ["Effects/Dot", "Effects/Ring", "Effects/Leaf"]}}}})",
                                                  mode));
        const auto& sprites = node->GetComponent<ImageAnimation>()->Sprites;
        std::string shown;
        // Six frames are 0.1 seconds, one sprite at 10 frames per second. The first sprite is read
        // before any frame runs, and each digit is an index into Sprites.
        for (; shown.size() < 6; RunFrames(6))
            shown +=
                std::to_string(std::ranges::find(sprites, node->GetComponent<Image>()->Sprite()) - sprites.begin());
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(AnimationHelpers, ARotationIsApproachedTheShortWayRound) {
    const auto node = Instantiate(R"({"RotationAnimationHelper": {"Rotation": [0, 0, 340], "LerpFactor": 30}})");
    RunFrames();
    // One frame at factor 30 covers 30 / 60, half of the way. The short way to 340 is -20 degrees,
    // so the node stands at -10; the long way would give 170 and a positive y.
    EXPECT_NEAR(node->TransformPoint({1, 0, 0}).y, std::sin(glm::radians(-10.0f)), 1e-3);
}

} // namespace
} // namespace TansyBrook
