/*
 * Checks how HeroAnimator passes a puppet's pose between the scene's Animator and a graph of
 * attached clips. The puppet is a single limb with one number, so a pose can be read as a value: 1
 * from the state machine, 10 or 20 from a clip, or a blend of them. Graph mode has to be set
 * before clips are attached; the index given by attaching is then used to weigh and detach the
 * clip, and detaching the last one returns control to the state machine.
 */
#include "heroes/animation/hero_animator.h"

#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

/// A part of a puppet that clips pose by its one number.
class PuppetLimb final : public Component {
public:
    float Level = 0;
};

// Makes the type and its number reachable by name, which the scene text and the track path
// "Arm:PuppetLimb.Level" rely on.
DESCRIBE(PuppetLimb, Component) {
    FIELD(Level);
}

// One key at time 0, held, gives the same level at any time, so the result of a blend depends on
// the weights alone.
Ref<AnimationClip> Holding(const std::string& name, float level) {
    return New<AnimationClip>(name,
                              Json::Parse(R"({"Wrap": "Hold", "Length": 1, "Tracks": {"Arm:PuppetLimb.Level": [[0, )" +
                                          std::to_string(level) + "]]}}"));
}

// The idle state keeps the limb at 1, so reading 1 means that the state machine is posing it.
constexpr std::string_view PuppetHero = R"({"children": [{"name": "Arm", "PuppetLimb": {}}],
    "Animator": {"States": {"Idle": {"Clip": {"Wrap": "Loop", "Tracks": {"Arm:PuppetLimb.Level": [[0, 1]]}}}}},
    "HeroAnimator": {}})";

class HeroAnimators : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        hero = Instantiate(PuppetHero);
        animator = hero->GetComponent<HeroAnimator>();
        arm = hero->GetComponentInChildren<PuppetLimb>();
        // Lets the components start and the idle state pose the limb before a test reads it.
        RunFrames();
    }

    Ref<SceneObject> hero;
    Ref<HeroAnimator> animator;
    Ref<PuppetLimb> arm;
};

TEST_F(HeroAnimators, CutsceneClipsTakeTheInputsInTurnAndTheLastToGoHandsThePoseBack) {
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::StateMachine);
    EXPECT_EQ(arm->Level, 1);
    animator->SetMode(HeroAnimatorMode::Graph);
    HeroAnimationGraph* graph = &animator->Graph();
    // Setting the same mode again must keep the graph, or clips already attached would be lost.
    animator->SetMode(HeroAnimatorMode::Graph);
    EXPECT_EQ(&animator->Graph(), graph);
    EXPECT_FALSE(hero->GetComponent<Animator>()->Enabled());

    // The two inputs are handed out from the highest index down: 1 first, then 0.
    const auto wave = animator->AttachClip(Holding("Wave", 10));
    const auto nod = animator->AttachClip(Holding("Nod", 20), 2);
    EXPECT_EQ(wave.Index, 1);
    EXPECT_EQ(nod.Index, 0);
    EXPECT_EQ(nod.Playable.Speed, 2);
    EXPECT_EQ(animator->FreePortsCount(), 0);
    try {
        animator->AttachClip(Holding("Shrug", 30));
        // Reached only if nothing was thrown, so a silent success also fails the test.
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There is no free ports. Can't attach clip 'Shrug'.");
    }

    // Weighed against each other, and moved on by the frame's time at their speeds.
    animator->SetWeight(wave.Index, 3);
    animator->SetWeight(nod.Index, 1);
    animator->Evaluate();
    // Weights are relative to their sum: (3 * 10 + 1 * 20) / 4 = 12.5.
    EXPECT_FLOAT_EQ(arm->Level, 12.5f);
    EXPECT_NEAR(nod.Playable.Time, 2 * wave.Playable.Time, 1e-9);
    // Left to play by itself, the graph poses every frame.
    animator->SetWeight(nod.Index, 0);
    animator->Autoplay();
    RunFrames();
    EXPECT_TRUE(animator->IsAutoplaying());
    EXPECT_FLOAT_EQ(arm->Level, 10);
    // Evaluating by hand ends the automatic play.
    animator->Evaluate();
    EXPECT_FALSE(animator->IsAutoplaying());

    animator->DetachClip(wave.Index);
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::Graph);
    EXPECT_EQ(animator->FreePortsCount(), 1);
    animator->DetachClip(nod.Index);
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::StateMachine);
    EXPECT_TRUE(hero->GetComponent<Animator>()->Enabled());
    // No frame has run since the last clip was detached, so detaching itself must restore the idle
    // pose.
    EXPECT_EQ(arm->Level, 1);
}

TEST_F(HeroAnimators, GraphWorkOutsideGraphModeAndUnknownModesAreRefused) {
    for (const auto& work : std::vector<std::function<void()>>{
             [&] { animator->AttachClip(Holding("Wave", 10)); }, [&] { animator->DetachClip(0); },
             [&] { animator->SetWeight(0, 1); }, [&] { animator->Evaluate(); }, [&] { animator->Autoplay(); }}) {
        try {
            work();
            ADD_FAILURE();
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "HeroAnimator must be in GraphMode");
        }
    }
    // The refused value must leave the mode as it was, which the next check reads.
    EXPECT_THROW(animator->SetMode(static_cast<HeroAnimatorMode>(5)), std::out_of_range);
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::StateMachine);
    // An input that holds no clip is not one to detach.
    animator->SetMode(HeroAnimatorMode::Graph);
    EXPECT_THROW(animator->DetachClip(1), std::out_of_range);
    EXPECT_EQ(animator->FreePortsCount(), 2);
}

// A hero made while the rooms are put away has not started yet when a cutscene poses it.
TEST_F(HeroAnimators, AHeroNotStartedYetTakesClipsAndKeepsThemWhenItStarts) {
    // The parent is switched off before the hero is made under it, so the hero does not start yet.
    const Ref<SceneObject> rooms = Instantiate(R"({"name": "Rooms"})");
    rooms->SetActive(false);
    const Ref<SceneObject> hidden = Instantiate(PuppetHero, rooms);
    const Ref<HeroAnimator> early = hidden->GetComponent<HeroAnimator>();
    const Ref<PuppetLimb> limb = hidden->GetComponentInChildren<PuppetLimb>();

    early->SetMode(HeroAnimatorMode::Graph);
    const auto wave = early->AttachClip(Holding("Wave", 10));
    early->SetWeight(wave.Index, 1);
    early->Evaluate();
    EXPECT_EQ(limb->Level, 10);
    // Shown again, the hero keeps the clip's pose: its state machine stays off until the clip lets go.
    rooms->SetActive(true);
    // The hero starts during this frame, and starting must not switch its Animator back on.
    RunFrames();
    EXPECT_FALSE(hidden->GetComponent<Animator>()->Enabled());
    EXPECT_EQ(limb->Level, 10);
    early->DetachClip(wave.Index);
    EXPECT_TRUE(hidden->GetComponent<Animator>()->Enabled());
    EXPECT_EQ(limb->Level, 1);
}

} // namespace
} // namespace TansyBrook
