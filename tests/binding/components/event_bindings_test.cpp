/*
 * Sends pointer, keyboard, clip and timeline events through bindings and checks the model's Pokes
 * counter, its values or the child nodes. Several cases count calls, so a command that runs twice
 * fails just like one that does not run.
 */
#include "binding/components/effects/screen_effect.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/ui/controls/input_field.h"
#include "support/bound_node_test.h"
#include "ui/effects/timeline_effect.h"
#include "ui/input/input_service.h"

namespace TansyBrook {
namespace {

using EventBindingsTest = BoundNodeTest;

TEST_F(EventBindingsTest, AnUpwardDragIsTakenAndAnyOtherPassedOn) {
    Show(R"("OnBeginDragBinding": {"Path": ""}, "IsDraggingBinding": {"Path": "Flag"}, "children": [
        {"size": [900, 900], "Image": {}, "OnBeginDragFromAngleBinding": {"Path": "Poke", "DraggingAngle": 45}}])");
    const Pointer::Spot middle(Node);
    // The first drag leans about 27 degrees from straight up, within the limit of 45, and pokes
    // the child's command. The others, at 90 and 180 degrees, must reach the parent, which then
    // reports dragging through Flag.
    for (const auto& [by, isTaken] : {std::pair{Vector2(-50, 100), true}, {{100, 0}, false}, {{0, -100}, false}}) {
        Model->Pokes = 0;
        Pointer::Press(middle);
        Pointer::MoveTo(middle + by, 4);
        EXPECT_EQ(Model->Pokes, isTaken ? 1 : 0);
        EXPECT_EQ(Model->Flag->GetValue(), !isTaken);
        Pointer::Release();
        EXPECT_FALSE(Model->Flag->GetValue());
    }
}

TEST_F(EventBindingsTest, ADropAndAKeyEachCallTheirCommandOnce) {
    Show(R"("OnKeyDownBinding": {"Path": "Poke", "Key": "Escape"}, "children": [
        {"size": [300, 300], "Image": {}, "OnDragBinding": {}},
        {"name": "Basket", "position": [0, 400], "size": [300, 300], "Image": {}, "OnDropBinding": {"Path": "Poke"}}])");
    Pointer::Press(Node);
    Pointer::MoveTo(Node->Find("Basket"), 4);
    Pointer::Release();
    EXPECT_EQ(Model->Pokes, 1);
    Pointer::PressKey(KeyCode::Escape);
    // The extra frames would raise the count beyond 2 if the command ran per frame instead of per
    // key press.
    RunFrames(3);
    EXPECT_EQ(Model->Pokes, 2);
}

TEST_F(EventBindingsTest, AFieldAndItsValueStayEqualWithoutLosingHalfTypedText) {
    const std::string field = R"("InputField": {}, "children": [{"Text": {}}], )";
    Model->Number->SetValue(5);
    Show(field + R"("InputBinding": {"Path": "Number", "TwoWayBinding": true})");
    EXPECT_EQ(Get<InputField>()->GetText(), "5");
    // A lone minus is not yet a number. Writing a parsed value back into the field at this point
    // would wipe out what the user is typing.
    Get<InputField>()->SetText("-");
    EXPECT_EQ(Get<InputField>()->GetText(), "-");
    Get<InputField>()->SetText("-3");
    EXPECT_EQ(Model->Number->GetValue(), -3);

    Model->Word->SetValue("old");
    // Without TwoWayBinding the field's own empty text overwrites the model's word on binding.
    Show(field + R"("InputBinding": {"Path": "Word"})");
    EXPECT_EQ(Model->Word->GetValue(), "");
}

TEST_F(EventBindingsTest, AClipCallsCommandsAndCanBeAwaited) {
    Show(R"("AnimationScreenEffect": {"Clip": "Go"}, "OnAnimationEventBinding": {"Path": "Poke"},
            "MultipleAnimationEventBinding": {"Paths": ["Poke"]}, "AnimationEventsBinding": {},
            "Animation": {"Clips": {"Go": {"Length": 1, "Events": [
                [0.1, "OnAnimationEventBinding.OnAnimationEvent"],
                [0.2, "MultipleAnimationEventBinding.OnAnimationEvent", 0],
                [0.3, "MultipleAnimationEventBinding.OnAnimationEvent", 1],
                [0.9, "AnimationEventsBinding.RaiseEventFromAnimation", "Poke"]]}}})");
    // Returns after the clip's end, so all four events have fired. Index 1 lies beyond the single
    // entry in Paths and calls nothing, which leaves three pokes.
    Await(Get<ScreenEffect>()->PlayAsync());
    EXPECT_EQ(Model->Pokes, 3);
}

TEST_F(EventBindingsTest, TheValueFoundOnAppearingIsNoChange) {
    Show(R"("children": [{"name": "Tip", "active": false}],
            "EngineEventBinding": {"Path": "Number", "OnChange": [{"Target": "Tip", "Member": "Active", "Value": true}]})");
    // The frame gives the first value time to arrive. Tip has to stay hidden, as OnChange is for
    // later changes.
    RunFrames();
    EXPECT_FALSE(Node->Find("Tip")->Active());
    Model->Number->SetValue(1);
    EXPECT_TRUE(Node->Find("Tip")->Active());
}

TEST_F(EventBindingsTest, OnlyAnIncreaseEmitsParticles) {
    Model->Number->SetValue(10);
    Show(R"("ParticleSystem": {"Lifetime": 100}, "EmitDeltaParticlesBinding": {"Path": "Number"})");
    // Emits 14 - 10 = 4 particles. Neither the initial 10 nor the drop to 12 adds more, and the
    // long lifetime keeps the four countable.
    Model->Number->SetValue(14);
    Model->Number->SetValue(12);
    RunSeconds(0.3);
    EXPECT_EQ(Get<ParticleSystem>()->Particles().size(), 4u);
}

TEST_F(EventBindingsTest, InputStaysLockedUntilATimelineEndsOrItsNodeGoes) {
    Show(
        R"("TimelinePlayer": {"Timeline": {"Length": 2}}, "TimelineEffect": {}, "TimelineEffectBinding": {"Path": "Effect"})");
    const Ref<IInputService> input = Resolve<IInputService>();
    int completions = 0;
    // Counts a completion only if input is already unlocked when the callback runs, so the order
    // of unlocking and calling back is tested too.
    const Callback<void()> done{Model, [&] { completions += !input->IsLocked(); }};

    // The null entry must be skipped without holding up the callback.
    TimelineEffectUtils::Play(std::vector<Ref<TimelineEffect>>{nullptr, Model->Effect->GetValue()}, done);
    RunSeconds(1.8);
    EXPECT_TRUE(input->IsLocked());
    RunSeconds(0.2);
    EXPECT_EQ(completions, 1);

    TimelineEffectUtils::Play(Model->Effect->GetValue(), done);
    RunSeconds(0.5);
    // Destroys the effect a quarter of the way through. The callback still has to come, or input
    // would remain locked.
    Node->Destroy();
    RunFrames(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(EventBindingsTest, ASpawnedEffectIsShownOnce) {
    Show(R"("InstantiateEffectOnEnable": {"Template": {"name": "Puff"}, "Delay": 0.5, "Duration": 1})");
    EXPECT_TRUE(Node->Children().empty());
    RunSeconds(1);
    EXPECT_EQ(Node->Children().size(), 1u);
    // The effect lives from 0.5 to 1.5 s, so at 1.6 s it is gone. A second one after SetEnabled
    // would be visible at the final check, 1 s later.
    RunSeconds(0.6);
    Node->Components().front()->SetEnabled(true);
    RunSeconds(1);
    EXPECT_TRUE(Node->Children().empty());
}

} // namespace
} // namespace TansyBrook
