/*
 * Plays clips through three components, a plain animation, an animator with states and a timeline,
 * and observes the result on a puppet component. Tracks write the puppet's described fields, and
 * events call its described command, which appends to a trace that shows order and repetition.
 * Time moves by running frames, 60 to the second, or by advancing an animation by hand. One test
 * checks templates without playing them, expecting a single fault from each.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Clips = GameTest;

// Stands in as the target of tracks and events. Trace gathers notes from commands, state
// behaviours and handlers, so one string shows their relative order.
class ClipPuppet : public Component {
public:
    void Note(const std::string& text) { Trace += text; }

    float Level = 0;
    Color Tint;
    std::string Label;
    std::string Trace;
};

// Tracks and events find members by these names. Trace is left out, so clips can reach it only
// through Note.
DESCRIBE(ClipPuppet, Component) {
    FIELD(Level);
    FIELD(Tint);
    FIELD(Label);
    COMMAND(Note);
}

// Writes + on entering a state and - on leaving it. The animator's node must carry a ClipPuppet,
// as the component is used without a check.
struct PuppetStateTracer : StateBehaviour {
    static void Note(Animator& animator, const std::string& text) {
        animator.Node()->GetComponent<ClipPuppet>()->Note(text);
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override { Note(animator, "+" + state.Name); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override { Note(animator, "-" + state.Name); }
};

// The description lets JSON name this behaviour through $Type, even though it has no fields to
// list.
DESCRIBE(PuppetStateTracer, StateBehaviour) {}

TEST_F(Clips, TracksDriveNumbersPartsAndStepsAndOutliveTheirTargets) {
    // The leading + makes the track relative to where the node stands. After 30 frames, half a
    // second, InQuad gives 0.25 of 40, so x is 100 + 10. The label does not blend: it stays early
    // until its key at 0.6 is passed.
    const auto root = Instantiate(R"({"position": [100, 7], "children": [{"name": "Kid", "ClipPuppet": {}}],
        "Animation": {"PlayAutomatically": true, "Clips": {"Go": {"Tracks": {
            "+AnchoredPosition.x": [[0, 0], [1, 40, "InQuad"]],
            "Kid:ClipPuppet.Tint": [[0, "#000000"], [1, "#FF0000"]],
            "Kid:ClipPuppet.Label": [[0, "early"], [0.6, "late"]]}}}}})");
    const auto puppet = root->GetComponentInChildren<ClipPuppet>();
    RunFrames(30);
    EXPECT_NEAR(root->AnchoredPosition().x, 110, 1e-3);
    EXPECT_NEAR(puppet->Tint.r, 0.5, 1e-3);
    EXPECT_EQ(puppet->Label, "early");
    RunFrames(10);
    EXPECT_EQ(puppet->Label, "late");

    // The clip keeps running for its remaining target. It ends at 100 + 40, and y keeps its 7
    // because the track drives only x.
    puppet->Node()->Destroy();
    RunFrames(20);
    EXPECT_EQ(root->AnchoredPosition(), Vector2(140, 7));
    const auto animation = root->GetComponent<Animation>();
    EXPECT_FALSE(animation->IsPlaying());
    // Playing again measures from the original 100, not from the 140 reached before, so replays do
    // not pile up. Sample applies the pose without waiting for a frame.
    animation->Play();
    animation->Sample();
    EXPECT_EQ(root->AnchoredPosition(), Vector2(100, 7));
}

TEST_F(Clips, EventsComeOnceInTheOrderTheyArePassed) {
    // The clip lasts 1 second and is advanced by 2.25. Loop passes its end twice and starts a
    // third round, giving abcabca. PingPong turns at 1 and 2 seconds and reports each turning
    // point once, giving abcba. A negative speed starts at the end and runs backwards.
    const std::tuple<WrapMode, float, const char*> cases[] = {{WrapMode::Once, 1, "abc"},
                                                              {WrapMode::Once, -1, "cba"},
                                                              {WrapMode::Hold, 1, "abc"},
                                                              {WrapMode::Loop, 1, "abcabca"},
                                                              {WrapMode::PingPong, 1, "abcba"}};
    for (const auto& [wrap, speed, expected] : cases) {
        // One large step must report the same events as nine steps of 0.25, which land exactly on
        // the event times.
        for (const int steps : {1, 9}) {
            const auto root = Instantiate(R"({"ClipPuppet": {}, "Animation": {"Clips": {"Go": {"Events":
                [[0, "ClipPuppet.Note", "a"], [0.5, "ClipPuppet.Note", "b"], [1, "ClipPuppet.Note", "c"]]}}}})");
            const auto animation = root->GetComponent<Animation>();
            animation->State("Go")->Wrap = wrap;
            animation->State("Go")->Speed = speed;
            animation->PlayAsync("Go");
            for (int step = 0; step < steps; ++step)
                animation->Advance(2.25f / static_cast<float>(steps));
            EXPECT_EQ(root->GetComponent<ClipPuppet>()->Trace, expected) << EnumName(wrap) << steps;
        }
    }
}

TEST_F(Clips, ACrossFadeMixesTwoClipsAndStopsTheFirst) {
    const auto original = Instantiate(R"({"ClipPuppet": {}, "Animation": {"Clips": {
        "Low": {"Wrap": "Hold", "Tracks": {"ClipPuppet.Level": [[0, 10]]}},
        "High": {"Wrap": "Hold", "Tracks": {"ClipPuppet.Level": [[0, 50]]}}}}})");
    // Playing on a clone shows that the clips and their track targets survive copying.
    const auto root = original->Clone();
    const auto animation = root->GetComponent<Animation>();
    animation->Play("Low");
    animation->CrossFade("High", 1);
    RunFrames(15);
    // A quarter of the way through the fade the levels mix as 0.75 * 10 + 0.25 * 50 = 20.
    EXPECT_NEAR(root->GetComponent<ClipPuppet>()->Level, 20, 1e-3);
    // 15 + 46 frames is one more than the fade's 60, so only the second clip is left.
    RunFrames(46);
    EXPECT_EQ(root->GetComponent<ClipPuppet>()->Level, 50);
    EXPECT_FALSE(animation->IsPlaying("Low"));

    EXPECT_FALSE(animation->Play("Middle"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip 'Middle'")));
}

TEST_F(Clips, TheContentCheckNamesWhatDoesNotFit) {
    // Each entry holds one mistake and the part of the message that must identify it. ElementsAre
    // with one matcher also demands that no further fault is reported.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Animation": {"Clips": {"A": "Kit/Missing"}})", "Kit/Missing"},
        {R"("Animation": {"Clips": {"A": "Kit/FadeIn"}})", "has no CanvasGroup"},
        {R"("Animation": {"Clips": {"A": {"Tracks": {"Ghost:Active": [[0, true]]}}}})", "no node 'Ghost'"},
        {R"("Animation": {"Clips": {"A": {"Tracks": {"LocalScale.q": [[0, 1]]}}}})", "no member 'q'"},
        {R"("Animation": {"Clips": {"A": {"Tracks": {"Layer": [[1, 1], [0, 2]]}}}})", "order"},
        {R"("TimelinePlayer": {"Timeline": {"Tracks": {"Active": [[0, "yes"]]}}})", "'Active'"},
        {R"("TimelinePlayer": {"Timeline": {"Events": [[0, "Active"]]}})", "not a command"},
        {R"("Animator": {"States": {"A": {"Transitions": [{"To": "B"}]}}})", "no state 'B'"},
        {R"("Animator": {"States": {"A": {}}, "AnyState": [{"To": "A", "When": ["Go"]}]})", "no parameter 'Go'"},
        {R"("Animator": {"AnyState": [{"When": ["Go ~ 2"]}]})", "not a condition"},
    };
    for (const auto& [component, fault] : cases) {
        const auto source = New<Template>("Test", Json::Parse(std::string("{") + component + "}"));
        EXPECT_THAT(source->Check(), ElementsAre(HasSubstr(fault)));
    }
}

TEST_F(Clips, EveryKitClipFitsANodeWithACanvasGroup) {
    const auto animation = Instantiate(R"({"CanvasGroup": {}, "Animation": {}})")->GetComponent<Animation>();
    for (const std::string& key : Assets::Current().Keys(TypeId::Of<AnimationClip>())) {
        if (key.find("Kit/") != std::string::npos)
            animation->Clips[key] = AnimationClip::Load(key);
    }
    // Without this check the test would pass with no clips at all if the key filter stopped
    // matching.
    EXPECT_FALSE(animation->Clips.Empty());
    EXPECT_NO_THROW(animation->Validate());
}

TEST_F(Clips, AnAnimatorFollowsParametersTriggersAndExitTimes) {
    // The kind of a parameter follows from its initial value: 0 makes an integer and the word
    // Trigger a trigger. No start state is named; the animator begins in Idle, the first one
    // listed.
    const auto root = Instantiate(R"({"ClipPuppet": {}, "Animator": {
        "Parameters": {"Count": 0, "Hop": "Trigger"},
        "States": {
            "Idle": {"Clip": {"Tracks": {"ClipPuppet.Level": [[0, 0]]}}, "Behaviours": [{"$Type": "PuppetStateTracer"}],
                     "Transitions": [{"To": "Busy", "When": ["Count >= 2"], "Duration": 0.5}]},
            "Busy": {"Clip": {"Tracks": {"ClipPuppet.Level": [[0, 8]]}}, "Behaviours": [{"$Type": "PuppetStateTracer"}]},
            "Hop": {"Clip": {"Length": 0.5}, "Transitions": [{"To": "Busy"}]}},
        "AnyState": [{"To": "Hop", "When": ["Hop"]}]}})");
    const auto animator = root->GetComponent<Animator>();
    const auto puppet = root->GetComponent<ClipPuppet>();
    animator->SetInteger("Count", 1);
    RunFrames(5);
    animator->SetInteger("Count", 2);
    RunFrames(15);
    EXPECT_TRUE(animator->IsInTransition());
    // 15 frames are half of the 0.5 second transition, so the levels 0 and 8 mix to 4.
    EXPECT_NEAR(puppet->Level, 4, 1e-3);
    RunFrames(15);
    // The new state is entered when the transition begins and the old one is left when it ends, so
    // both are active in between.
    EXPECT_EQ(puppet->Trace, "+Idle+Busy-Idle");

    animator->SetTrigger("Hop");
    // The transition out of Hop has no condition and waits for the end of its clip, 0.5 seconds or
    // 30 frames. The next frame moves on to Busy.
    RunFrames(30);
    EXPECT_EQ(animator->CurrentState().Name, "Hop");
    RunFrames();
    EXPECT_EQ(animator->CurrentState().Name, "Busy");

    // Switching the node off and on starts the animator afresh instead of resuming Busy.
    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator->CurrentState().Name, "Idle");
    // The misspelt name is deliberate: setting an unknown parameter reports an error that names it
    // and does not throw.
    animator->SetBool("Cuont", true);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("no parameter"), HasSubstr("Cuont"))));
}

TEST_F(Clips, ATimelinePausesScrubsAndStopsAtItsEnd) {
    // The timeline pauses itself through an event at 0.5, so a full second of frames leaves it
    // there, give or take a frame.
    const auto root = Instantiate(R"({"ClipPuppet": {}, "TimelinePlayer": {"Timeline": {
        "Tracks": {"ClipPuppet.Level": [[0, 0], [2, 20]]}, "Events": [[0.5, "TimelinePlayer.Pause"]]}}})");
    const auto player = root->GetComponent<TimelinePlayer>();
    const auto puppet = root->GetComponent<ClipPuppet>();
    player->Stopped.Subscribe(puppet, [&] { puppet->Note("stopped"); });
    player->Play();
    RunSeconds(1);
    EXPECT_NEAR(player->Time(), 0.5, 0.02);
    player->SetTime(1.5);
    // SetTime only moves the clock; Evaluate writes the pose, 15 at 1.5 seconds, without resuming
    // playback.
    player->Evaluate();
    EXPECT_EQ(puppet->Level, 15);
    player->Play();
    RunFrames(30);
    // Play resumes at 1.5, so half a second reaches the end. The last value stays on the puppet
    // while the time returns to 0, and Stopped is raised once; the earlier pause did not raise it.
    EXPECT_EQ(puppet->Level, 20);
    EXPECT_EQ(puppet->Trace, "stopped");
    EXPECT_EQ(player->Time(), 0);
}

} // namespace
} // namespace Engine
