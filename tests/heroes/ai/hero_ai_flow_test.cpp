/*
 * Tests the behaviour tree nodes that steer the heroes, mostly by ticking small trees written as
 * JSON and, in the last two tests, by letting the heroes run a tree of their own for many frames.
 * Each test calls Start first, which makes the heroes on a floor, then places what it needs and
 * builds trees with Run or RunOn. Outcomes are read from the tick's status, from the tree's
 * variables, from CountingTask::Executions and from the errors that TakeErrors hands over.
 */
#include <fmt/format.h>

#include "engine/graphs/bt_stock_nodes.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_ai_test.h"
#include "heroes/ai/interactions/hero_interactions_manager.h"
#include "heroes/ai/nodes/flow_nodes.h"
#include "heroes/ai/nodes/sync_point.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// Runs until it is stopped and counts its runs.
class CountingTask final : public Engine::BtActionTask {
public:
    // Shared by all instances, so it counts across the trees of a test. It also outlives a test,
    // which is why Start sets it to zero.
    static inline int Executions = 0;

private:
    // The task never ends itself, so its node stays Running and the count grows only when the task
    // is started anew.
    void OnExecute() override { ++Executions; }
};

DESCRIBE(CountingTask, BtActionTask) {}

namespace {

using Engine::BtStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Braces are single here because the tests insert this text as an argument of fmt::format, not as
// part of a pattern.
constexpr std::string_view Counting = R"({"$Type": "BtActionNode", "Action": {"$Type": "CountingTask"}})";

/// The heroes, running the tree of the test or their own, on a square of floor.
class HeroFlowTest : public HeroesInScopeTest {
protected:
    // The default tree is an empty sequence, which leaves the heroes idle while a test ticks its
    // own trees. The text is JSON, so a tree referred to by name is a string with its own quotes,
    // as in Start(R"("Heroes/TansyIdle")").
    void Start(std::string_view tree = R"({"Root": {"$Type": "BtSequence"}})") {
        WriteHeroes(tree);
        CountingTask::Executions = 0;
        Engine::Navigation::Add(
            Engine::BuildNavMesh({.WalkAreas = {{.Points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}, {0, 0, 4}}}}}),
            Vector3(0));
        MakeHeroes();
    }

    // Places an object whose component is named after T. The list `allowed` carries its own
    // quotes. `more` goes in raw before the component's closing brace, so it begins with a comma,
    // and it may close the component itself and open another one, whose last brace it then leaves
    // to the pattern: `, "Behaviour": {...}}, "Blackboard": {"Variables": {"Rest": 4}`.
    template <class T>
    Ref<T> Interaction(const std::string& allowed, bool idle = true, Vector3 position = Vector3(0),
                       const std::string& more = "") const {
        return Place(fmt::format(R"("{}": {{"AllowedHeroes": [{}], "IsAvailableForIdle": {}{}}})",
                                 Engine::TypeId::Of<T>().Name(), allowed, idle, more),
                     position)
            ->template GetComponent<T>();
    }
    void PlaceVolume(const std::string& key, Vector3 position) const {
        Place(
            fmt::format(
                R"("BoxCollider": {{"Size": [1, 2, 1], "IsTrigger": true}}, "HeroVolume": {{"VolumeKey": "{}"}})", key),
            position);
    }

    /// A run of the tree on the agent, with the agent's variables when it has them, built in the heroes' container.
    Ref<Engine::BehaviourTreeInstance> Run(const Ref<SceneObject>& agent, std::string_view root,
                                           std::string_view variables = "{}") const {
        const Ref<Engine::BehaviourTree> tree = Engine::BehaviourTree::FromJson(
            Json::Parse(fmt::format(R"({{"Variables": {}, "Root": {}}})", variables, root)));
        // An agent that has a Blackboard component shares it with the tree; others, such as the
        // objects made by Place(""), get a fresh one for each run.
        const Ref<Engine::Blackboard> blackboard = agent->GetComponent<Engine::Blackboard>();
        return New<Engine::BehaviourTreeInstance>(
            tree, agent, blackboard ? blackboard->Shared() : New<Engine::BtBlackboard>(), _scope.Get());
    }
    Ref<Engine::BehaviourTreeInstance> RunOn(HeroType hero, std::string_view root, std::string_view variables = "{}") {
        return Run(Hero(hero)->Node(), root, variables);
    }
    static Ref<Object> ObjectIn(const Engine::BehaviourTreeInstance& tree, std::string_view name) {
        return tree.Blackboard().Get<Weak<Object>>(name).value_or(Weak<Object>());
    }
};

TEST_F(HeroFlowTest, ARandomInteractionPassesTheIdleAndVolumeFilters) {
    Start();
    const auto pick = [&](std::string_view settings) {
        const auto tree =
            RunOn(HeroType::Tansy,
                  fmt::format(R"({{"$Type": "BtActionNode", "Action": {{"$Type": "HeroAI::GetRandomHeroInteraction",
                                    "InteractionVariable": {{"Variable": "Picked"}}{}}}}})",
                              settings),
                  R"({"Picked": null})");
        const BtStatus status = tree->Tick(0.1f);
        return std::pair(status, ObjectIn(*tree, "Picked"));
    };
    // Closed to idle heroes, and at (5, 0, 3) far from the Kitchen volume placed later at (1, 0.5,
    // 1). With no other interaction in the scene it must be the pick without a filter and no pick
    // with the idle one.
    const auto tapOnly = Interaction<BasicHeroInteraction>(R"("Tansy")", false, {5, 0, 3});
    EXPECT_EQ(pick("").second.Get(), static_cast<Object*>(tapOnly.Get())) << "no filter";
    const auto [status, none] = pick(R"(, "OnlyAvailableFromIdle": true)");
    EXPECT_EQ(status, BtStatus::Failure) << "nothing is left for an idle hero";
    EXPECT_FALSE(none);

    const auto bench = Interaction<BasicHeroInteraction>(R"("Tansy")", true, {1, 0, 1});
    PlaceVolume("Kitchen", {1, 0.5f, 1});
    RunFrames(2);
    struct Case {
        std::string_view Settings;
        Object* Expected;
        std::string_view Why;
    };
    // In the cases with the idle filter only the bench can pass, so they show whether the volume
    // lets it through: "Kitchen" does, "kitchen" does not. The last case drops that filter, so
    // there it is the volume alone that keeps the tap-only interaction out.
    for (const Case& c : std::initializer_list<Case>{
             {R"(, "OnlyAvailableFromIdle": true, "VolumeRestrictionEnabled": true, "VolumeRestrictionKey": "Kitchen")",
              bench.Get(), "in the kitchen"},
             {R"(, "OnlyAvailableFromIdle": true, "VolumeRestrictionEnabled": true, "VolumeRestrictionKey": "")",
              bench.Get(), "an empty key filters nothing"},
             {R"(, "OnlyAvailableFromIdle": true, "VolumeRestrictionEnabled": false, "VolumeRestrictionKey": "Hall")",
              bench.Get(), "the restriction is off"},
             {R"(, "OnlyAvailableFromIdle": true, "VolumeRestrictionEnabled": true, "VolumeRestrictionKey": "kitchen")",
              nullptr, "keys compare exactly"},
             {R"(, "VolumeRestrictionEnabled": true, "VolumeRestrictionKey": "Kitchen")", bench.Get(),
              "the tap-only one stands outside every volume"},
         })
        EXPECT_EQ(pick(c.Settings).second.Get(), c.Expected) << c.Why;

    // The avoided one (the last one done) is drawn only when no other passes.
    const auto drawAvoiding = [&](Object* avoided) {
        const auto tree = RunOn(HeroType::Tansy, R"({"$Type": "BtActionNode", "Action": {
            "$Type": "HeroAI::GetRandomHeroInteraction", "OnlyAvailableFromIdle": true,
            "AvoidedInteraction": {"Variable": "Picked"}, "InteractionVariable": {"Variable": "Picked"}}})",
                                R"({"Picked": null})");
        // One variable is both the avoided interaction and the result, so it is set before the
        // tick and holds the pick after it.
        tree->Blackboard().Set("Picked", Weak<Object>(Ref<Object>(avoided)));
        tree->Tick(0.1f);
        return ObjectIn(*tree, "Picked");
    };
    const auto easel = Interaction<BasicHeroInteraction>(R"("Tansy")", true, {3, 0, 1});
    // The draw is random, so a single one would prove little: were both equally likely, eight
    // draws would all miss the avoided bench by chance once in 256 times.
    for (int draw = 0; draw < 8; ++draw)
        EXPECT_EQ(drawAvoiding(bench.Get()).Get(), easel.Get()) << "another one is free";
    easel->SetEnabled(false);
    EXPECT_EQ(drawAvoiding(bench.Get()).Get(), bench.Get()) << "the only one left";

    const auto noVariable =
        RunOn(HeroType::Tansy, R"({"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::GetRandomHeroInteraction"}})");
    EXPECT_EQ(noVariable->Tick(0.1f), BtStatus::Failure);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("InteractionVariable is null")));
    // Place("") gives an object without a hero agent, so the action fails before it draws. Each
    // TakeErrors here sees one error, as the call before has taken the earlier one away.
    const auto notAHero =
        Run(Place(""), R"({"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::GetRandomHeroInteraction",
        "InteractionVariable": {"Variable": "Picked"}}})");
    EXPECT_EQ(notAHero->Tick(0.1f), BtStatus::Failure);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Agent not initialized yet.")));
}

TEST_F(HeroFlowTest, TheBeginSignalReachesOnlyItsHeroOrEveryoneAndCarriesTheInteraction) {
    Start();
    const auto bench = Interaction<BasicHeroInteraction>(R"("Tansy", "Cat")");
    const auto listen = [&](HeroType hero) {
        return RunOn(hero, R"({"$Type": "BtConditionNode", "Condition": {"$Type": "HeroAI::CheckSignalInteraction",
            "AwaitedSignal": "BeginInteraction", "Interaction": {"Variable": "Heard"}}})",
                     R"({"Heard": null})");
    };
    const auto tansy = listen(HeroType::Tansy);
    const auto cat = listen(HeroType::Cat);
    // The first tick is what starts the listening, so it has to come before Schedule or the signal
    // would be missed.
    EXPECT_EQ(tansy->Tick(0.1f), BtStatus::Failure) << "nothing heard yet; listening from now on";
    EXPECT_EQ(cat->Tick(0.1f), BtStatus::Failure);

    bench->Schedule(HeroType::Tansy);
    EXPECT_EQ(cat->Tick(0.1f), BtStatus::Failure) << "addressed to another hero";
    EXPECT_EQ(tansy->Tick(0.1f), BtStatus::Success);
    EXPECT_EQ(ObjectIn(*tansy, "Heard").Get(), static_cast<Object*>(bench.Get()));
    EXPECT_EQ(tansy->Tick(0.1f), BtStatus::Failure) << "once";

    const Ref<Engine::BtSignal> signal = Engine::BtSignal::Named(std::string(BeginInteractionSignalName));
    signal->Invoke({.Global = true, .Arguments = {std::string("not an interaction")}});
    EXPECT_EQ(cat->Tick(0.1f), BtStatus::Success) << "a global one reaches everyone";
    EXPECT_FALSE(ObjectIn(*cat, "Heard")) << "what is no interaction clears the variable";
    EXPECT_EQ(tansy->Tick(0.1f), BtStatus::Success);

    tansy->Stop();
    // Sent while the tree is stopped. The next tick starts it listening again but does not bring
    // back what it missed.
    bench->Schedule(HeroType::Tansy);
    EXPECT_EQ(tansy->Tick(0.1f), BtStatus::Failure) << "a stopped tree heard nothing";
}

TEST_F(HeroFlowTest, AHeroClaimsAnInteractionOnceFetchesItsTreeAndPullsItsVariables) {
    Start();
    const auto bench = Interaction<BasicHeroInteraction>(
        R"("Tansy")", true, Vector3(0),
        R"(, "Behaviour": {"Root": {"$Type": "BtSequence"}}}, "Blackboard": {"Variables": {"Rest": 4, "IsInInteraction": "odd"})");
    const auto chat = Interaction<TwoHeroesInteraction>(R"("Tansy", "Cat")");
    // Every call builds a new tree, so a second claim that fails shows that the first is
    // remembered outside the tree and not by a node.
    const auto claim = [&](const Ref<Object>& interaction, bool occupied) {
        const auto tree =
            RunOn(HeroType::Tansy,
                  fmt::format(R"({{"$Type": "BtActionNode", "Action": {{"$Type": "HeroAI::SetInteractionOccupied",
                                    "Interaction": {{"Variable": "It"}}, "IsOccupied": {}}}}})",
                              occupied),
                  R"({"It": null})");
        tree->Blackboard().Set("It", Weak<Object>(interaction));
        return tree->Tick(0.1f);
    };
    for (const Ref<Object>& interaction : {Ref<Object>(bench), Ref<Object>(chat)}) {
        EXPECT_EQ(claim(interaction, true), BtStatus::Success);
        EXPECT_EQ(claim(interaction, true), BtStatus::Failure) << "the same hero twice";
    }
    EXPECT_EQ(AgentOf(HeroType::Tansy)->Claimed().size(), 2u);
    // From two claims, only this release takes one away; the two calls after it change nothing,
    // which leaves the bench and a count of 1.
    EXPECT_EQ(claim(chat, false), BtStatus::Success);
    EXPECT_EQ(claim(chat, false), BtStatus::Failure) << "not in it any more";
    EXPECT_EQ(claim(nullptr, false), BtStatus::Success) << "one that has gone holds the hero no longer";
    EXPECT_EQ(AgentOf(HeroType::Tansy)->Claimed().size(), 1u);

    // The children run in order: the first puts the interaction's own tree into "Tree", the second
    // copies the interaction's variables into the hero's. "Rest" starts at 1 so that the pulled 4
    // can be told apart.
    const auto fetch = RunOn(HeroType::Tansy, R"({"$Type": "BtSequence", "Children": [
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::GetInteractionBehaviour", "Interaction": {"Variable": "It"},
            "BehaviourVariable": {"Variable": "Tree"}}},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::PullInteractionBlackboard", "Interaction": {"Variable": "It"}}}]})",
                             R"({"It": null, "Tree": null, "Rest": 1})");
    fetch->Blackboard().Set("It", Weak<Object>(Ref<Object>(bench)));
    EXPECT_EQ(fetch->Tick(0.1f), BtStatus::Success);
    EXPECT_EQ(ObjectIn(*fetch, "Tree").Get(), static_cast<Object*>(bench->Behaviour.Get()));
    EXPECT_EQ(fetch->Blackboard().Get<float>("Rest"), 4.f);
    EXPECT_EQ(fetch->Blackboard().Get<std::string>("IsInInteraction"), "odd") << "taken, kind and all";

    // The chat has no variables of its own: pulling fails rather than leaving the bench's for its tree.
    fetch->Blackboard().Set("It", Weak<Object>(Ref<Object>(chat)));
    // The first child still succeeds and the pull fails, which gives the first of the two errors
    // below. With no interaction at all the sequence already stops at its first child, so that
    // tick adds one error and not two.
    EXPECT_EQ(fetch->Tick(0.1f), BtStatus::Failure);
    EXPECT_EQ(fetch->Blackboard().Get<float>("Rest"), 4.f);
    fetch->Blackboard().Set("It", Weak<Object>());
    EXPECT_EQ(fetch->Tick(0.1f), BtStatus::Failure);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no Blackboard of its own"), HasSubstr("no interaction")));
}

TEST_F(HeroFlowTest, AHeroKnowsItsTypeAndTheVolumesItStandsIn) {
    Start();
    PlaceVolume("Kitchen", {1, 0.5f, 1});
    // The two boxes are one unit wide with centres 0.2 apart, so they overlap and a hero can stand
    // in both. GetHeroVolume then gives one key, GetAllHeroVolumes both.
    PlaceVolume("Corner", {1.2f, 0.5f, 1});
    RunFrames(2);
    const auto ask = [&](HeroType hero) {
        // The question marks show whether a node wrote its variable: the Dog, outside both
        // volumes, ends with an empty key and an empty list. The volume nodes must succeed even
        // then, or the sequence would stop before the later ones; the Failure comes from
        // HaveHeroType.
        const auto tree = RunOn(hero, R"({"$Type": "BtSequence", "Children": [
            {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::GetHeroVolume", "VolumeKeyVariable": {"Variable": "Key"}}},
            {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::GetAllHeroVolumes", "VolumeKeyVariable": {"Variable": "Keys"}}},
            {"$Type": "BtConditionNode", "Condition": {"$Type": "HeroAI::HaveHeroType", "Types": ["Cat", "Tansy"]}}]})",
                                R"({"Key": "?", "Keys": ["?"]})");
        const BtStatus status = tree->Tick(0.1f);
        return std::tuple(
            status, tree->Blackboard().Get<std::string>("Key").value_or("none"),
            tree->Blackboard().Get<std::vector<std::string>>("Keys").value_or(std::vector<std::string>{}));
    };
    EXPECT_EQ(ask(HeroType::Tansy),
              std::tuple(BtStatus::Success, std::string("Kitchen"), std::vector<std::string>{"Kitchen", "Corner"}));
    EXPECT_EQ(ask(HeroType::Dog), std::tuple(BtStatus::Failure, std::string(""), std::vector<std::string>{}))
        << "outside every volume, and not of those types";
    EXPECT_EQ(RunOn(HeroType::Cat, R"({"$Type": "BtConditionNode", "Condition": {"$Type": "HeroAI::HaveHeroType"}})")
                  ->Tick(0.1f),
              BtStatus::Failure)
        << "no types";
}

TEST_F(HeroFlowTest, AFinalizableInterruptorRunsItsFinalizationAfterTheMainBranchOrItsInterruption) {
    Start();
    // The main branch waits; the finalization waits too, notes that it ran, and then fails when "FinalFails" holds.
    const auto interruptor = [&] {
        // The first child is the main branch, the second the finalization. While "FinalFails" is
        // true its check succeeds, the inverter turns that into a failure and the sequence fails.
        // "Finalized" is set before the check, so it shows that the branch ran whichever way it
        // ends.
        return Run(Place(""), R"({"$Type": "HeroAI::FinalizableInterruptor",
            "Condition": {"$Type": "BtCheckBool", "Value": {"Variable": "Stop"}}, "Children": [
            {"$Type": "BtActionNode", "Action": {"$Type": "BtWait", "WaitTime": {"Variable": "Work"}}},
            {"$Type": "BtSequence", "Children": [
                {"$Type": "BtActionNode", "Action": {"$Type": "BtWait", "WaitTime": 0.2}},
                {"$Type": "BtActionNode", "Action": {"$Type": "BtSetVariable", "Variable": "Finalized", "Value": true}},
                {"$Type": "BtInverter", "Children": [
                    {"$Type": "BtConditionNode", "Condition": {"$Type": "BtCheckBool", "Value": {"Variable": "FinalFails"}}}]}]}]})",
                   R"({"Stop": false, "Work": 1, "Finalized": false, "FinalFails": true})");
    };
    // Fifty ticks of 0.1 are 5 seconds, well above the 1 of work and 0.2 of finalization. A tree
    // that does not end comes back as Running, so the comparison fails instead of the test
    // hanging.
    const auto runToEnd = [](Engine::BehaviourTreeInstance& tree) {
        BtStatus status = BtStatus::Running;
        for (int tick = 0; tick < 50 && status == BtStatus::Running; ++tick)
            status = tree.Tick(0.1f);
        return status;
    };

    const auto early = interruptor();
    early->Blackboard().Set("Stop", true);
    EXPECT_EQ(early->Tick(0.1f), BtStatus::Resting) << "the condition held before anything started";
    EXPECT_EQ(early->Blackboard().Get<bool>("Finalized"), false);

    const auto interrupted = interruptor();
    EXPECT_EQ(interrupted->Tick(0.1f), BtStatus::Running);
    interrupted->Blackboard().Set("Stop", true);
    EXPECT_EQ(interrupted->Tick(0.1f), BtStatus::Running) << "the finalization has begun";
    const auto& node = interrupted->Root().As<HeroAI::FinalizableInterruptor>();
    EXPECT_TRUE(node->IsInterrupted());
    EXPECT_EQ(node->Children[0]->Status(), BtStatus::Resting) << "the main branch was reset";
    EXPECT_EQ(runToEnd(*interrupted), BtStatus::Success) << "interrupted, though the finalization failed";
    EXPECT_EQ(interrupted->Blackboard().Get<bool>("Finalized"), true);

    const auto finished = interruptor();
    EXPECT_EQ(runToEnd(*finished), BtStatus::Failure) << "the finalization failed";
    // The same tree is ticked again after its end, which starts it over, now with a finalization
    // that succeeds. Without an interruption a failing finalization decides the result; otherwise
    // the main branch's result stands.
    finished->Blackboard().Set("FinalFails", false);
    EXPECT_EQ(runToEnd(*finished), BtStatus::Success) << "the main branch's own result";
    EXPECT_EQ(Run(Place(""), R"({"$Type": "HeroAI::FinalizableInterruptor"})")->Tick(0.1f), BtStatus::Optional);
}

TEST_F(HeroFlowTest, SyncPointsWaitForEachOtherUnderOneIdInAnyLetterCase) {
    Start();
    const auto point = [&](std::string_view id, int count) {
        return Run(Place(""), fmt::format(R"({{"$Type": "HeroAI::SyncPoint", "PointId": "{}", "RequiredSyncedCount": {},
            "Children": [{}]}})",
                                          id, count, Counting));
    };
    const auto alone = point("Bench", 1);
    EXPECT_EQ(alone->Tick(0.1f), BtStatus::Running) << "passed at once, into its child";
    EXPECT_EQ(CountingTask::Executions, 1);

    const auto first = point("Chat Spot", 2);
    const auto second = point("CHAT spot", 2);
    // Ticked twice to show that a waiting point counts itself once: the count stays 1 and its
    // child is not started.
    EXPECT_EQ(first->Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(first->Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(CountingTask::Executions, 1) << "waiting for the other";
    EXPECT_EQ(HeroAI::SyncPoint::SyncPoints::Get("chat spot"), 1);
    // The second arrival brings the count to 2 and goes into its child in the same tick. The first
    // learns of it only at its own next tick, so Executions goes from 1 to 2 and then to 3.
    second->Tick(0.1f);
    EXPECT_EQ(CountingTask::Executions, 2) << "the second arrived and went on";
    first->Tick(0.1f);
    EXPECT_EQ(CountingTask::Executions, 3) << "and so did the first";
    EXPECT_TRUE(first->Root().As<HeroAI::SyncPoint>()->IsSynced());

    first->Stop();
    // Cleared whole, not lowered by one, though the second point had arrived too.
    EXPECT_EQ(HeroAI::SyncPoint::SyncPoints::Get("Chat Spot"), 0) << "a reset clears the count of its id";
    EXPECT_FALSE(first->Root().As<HeroAI::SyncPoint>()->IsSynced());
    EXPECT_EQ(
        Run(Place(""), R"({"$Type": "HeroAI::SyncPoint", "PointId": null, "Children": [{"$Type": "BtSequence"}]})")
            ->Tick(0.1f),
        BtStatus::Optional);
}

TEST_F(HeroFlowTest, AParallelRepeaterRunsOnForEverStartingEachChildOverAsItEnds) {
    Start();
    const auto empty = Run(Place(""), R"({"$Type": "HeroAI::ParallelRepeater"})");
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(empty->Tick(0.1f), BtStatus::Running);

    const auto parallel = Run(Place(""), fmt::format(R"({{"$Type": "HeroAI::ParallelRepeater", "Children": [
        {{"$Type": "BtActionNode", "Action": {{"$Type": "BtSetVariable", "Variable": "Done", "Value": true}}}}, {}]}})",
                                                     Counting));
    // The first child ends in each tick and the counting one never does, so a repeater that
    // restarted everything would show 3 executions here and not 1.
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(parallel->Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(CountingTask::Executions, 1) << "side by side; the running one is not started over";
    EXPECT_EQ(parallel->Root()->Children[0]->Status(), BtStatus::Success) << "the finished one starts over";
}

TEST_F(HeroFlowTest, AHeroPerformsAnIdleInteractionWithItsOwnTreeAndFreesItAfterwards) {
    Start(R"("Heroes/TansyIdle")");
    // The bench's tree waits for the pause the hero pulled from it and notes that it ran.
    const auto bench =
        Interaction<BasicHeroInteraction>(R"("Tansy")", true, {2, 0, 2},
                                          R"(, "Behaviour": {"Root": {"$Type": "BtSequence", "Children": [
            {"$Type": "BtActionNode", "Action": {"$Type": "BtWait", "WaitTime": {"Variable": "BenchRest"}}},
            {"$Type": "BtActionNode", "Action": {"$Type": "BtSetVariable", "Variable": "Rested", "Value": true}}]}}},
        "Blackboard": {"Variables": {"BenchRest": 1})");
    const Ref<HeroAgent> agent = AgentOf(HeroType::Tansy);
    const auto claimedWithin = [&](int frames) {
        for (int frame = 0; frame < frames && !bench->IsOccupied(); ++frame)
            RunFrames();
        return bench->IsOccupied();
    };
    agent->SetAIActivity(true);
    RunFrames(3);
    EXPECT_FALSE(bench->IsOccupied()) << "a stroll comes first";
    ASSERT_TRUE(claimedWithin(1200)) << "then the interaction";
    EXPECT_TRUE(agent->CheckIsBusy()) << "\"IsInInteraction\" holds meanwhile";
    // The bench's tree first waits for BenchRest, which is 1, so it cannot have set "Rested" yet.
    EXPECT_FALSE(agent->Variables().Get<bool>("Rested").value_or(false));

    bool released = false;
    for (int frame = 0; frame < 200 && !released; ++frame) {
        RunFrames();
        released = !bench->IsOccupied();
    }
    ASSERT_TRUE(released);
    EXPECT_TRUE(agent->Variables().Get<bool>("Rested").value_or(false)) << "the bench's tree ran to its end";
    EXPECT_FALSE(agent->CheckIsBusy());
    EXPECT_TRUE(agent->NavAgent()->Enabled());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // After the next stroll taken again, as nothing else is free; switched off in the middle, the hero leaves the
    // bench free.
    RunFrames(3);
    EXPECT_FALSE(bench->IsOccupied());
    ASSERT_TRUE(claimedWithin(1200));
    agent->SetAIActivity(false);
    // No frame runs in between: switching the activity off has to free the bench at once.
    EXPECT_FALSE(bench->IsOccupied());
    EXPECT_FALSE(agent->CheckIsBusy());
}

TEST_F(HeroFlowTest, AHeroWhosePartnerTookSomethingElseWaitsAtTheChatOnlyAWhileAndLeavesItFree) {
    Start(R"("Heroes/TansyIdle")");
    // Placed directly and not through Interaction, as the chat needs child objects for the two
    // places and a blackboard that refers to them.
    const auto chat = Place(R"("TwoHeroesInteraction": {"AllowedHeroes": ["Tansy", "Cat"],
            "Behaviour": "Heroes/Interactions/Chat"},
        "Blackboard": {"Variables": {"ChatId": "WaitedChat", "TansyLines": "hero.chat.tansy_cat.tansy",
            "CatLines": "hero.chat.tansy_cat.cat"}, "Objects": {"TansyPlace": "TansyPlace", "CatPlace": "CatPlace"}},
        "children": [{"name": "TansyPlace", "position": [-0.5, 0, 0]}, {"name": "CatPlace", "position": [0.5, 0, 0]}])",
                            {3, 0, 2})
                          ->GetComponent<TwoHeroesInteraction>();
    // Closed to idle heroes, so the cat comes here only when scheduled. The blackboard matters
    // although the tree does not read "Rest": pulling the variables of an interaction without one
    // fails, as an earlier test shows.
    const auto bench = Interaction<BasicHeroInteraction>(
        R"("Cat")", false, {5, 0, 3},
        R"(, "Behaviour": {"Root": {"$Type": "BtActionNode", "Action": {"$Type": "BtWait", "WaitTime": 3}}}},
        "Blackboard": {"Variables": {"Rest": 1})");
    _heroes->SetAIActivity(true);
    RunFrames(3);

    // The cat is invited to the chat and, in the same tick, to the bench, which it takes.
    chat->Schedule(HeroType::Tansy);
    // The order decides: no frame runs between the two calls, and the later invitation is the one
    // the cat follows.
    bench->Schedule(HeroType::Cat);
    RunSeconds(2);
    EXPECT_THAT(chat->Occupants(), ElementsAre(HeroType::Tansy)) << "she waits at her place";
    EXPECT_TRUE(bench->IsOccupied());
    EXPECT_EQ(HeroAI::SyncPoint::SyncPoints::Get("WaitedChat"), 1);

    RunSeconds(10);
    EXPECT_THAT(chat->Occupants(), IsEmpty()) << "she gave up waiting";
    EXPECT_FALSE(chat->InvitesSent());
    EXPECT_FALSE(AgentOf(HeroType::Tansy)->CheckIsBusy()) << "she goes about her doings again";
    // A count left at 1 would be added to the next meeting under this id and could let a hero go
    // on alone.
    EXPECT_EQ(HeroAI::SyncPoint::SyncPoints::Get("WaitedChat"), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    chat->Schedule(HeroType::Cat);
    EXPECT_THAT(chat->Awaited(), ElementsAre(HeroType::Cat, HeroType::Tansy)) << "invited afresh";
}

} // namespace
} // namespace TansyBrook
