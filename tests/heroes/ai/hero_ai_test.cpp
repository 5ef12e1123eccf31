/*
 * Runs the heroes' AI from behaviour trees written as JSON and checks what comes of it: which
 * interactions are offered, when a tree starts or stops, and how walking, sitting and talking end.
 * A test calls Start first; the agents then stay idle until they are switched on, and running
 * frames or seconds carries the tree forward. The tests read the outcome from the probe's static
 * counters, the recorded begin signals, the agent's variables, the scene and animator state and
 * the drained error list. The last of these empties as it is read, so one phase of a test does not
 * see the errors of another.
 */
#include <fmt/format.h>

#include "engine/animation/animator/animator.h"
#include "engine/animation/tweens.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/hero_ai_installer.h"
#include "heroes/ai/hero_ai_test.h"
#include "heroes/ai/hero_facing.h"
#include "heroes/ai/interactions/hero_interactions_manager.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/speech/speaker.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

/// Bound only in the container that makes the heroes.
class ProbeService final : public virtual Object {};

/// Runs until it is stopped, and counts its runs, its interruptions and the runs that found the probe service.
class ProbeTask final : public Engine::BtActionTask {
public:
    // The tree makes its own task objects, so a test has no handle on them. The counters are
    // static for that reason, and they carry over from one test to the next until Start zeroes
    // them.
    static inline int Executions = 0;
    static inline int Interruptions = 0;
    static inline int Served = 0;

private:
    // Counts starts, not frames: a probe that is still running after two frames has added 1. A
    // tree that reaches it goes no further, which makes it a marker for the end of a sequence.
    void OnExecute() override {
        ++Executions;
        // Adds 1 when the service was injected and 0 when it was not, so Served equal to
        // Executions means that no run lacked it.
        Served += static_cast<bool>(_service);
    }
    void OnStop(bool interrupted) override { Interruptions += interrupted; }

    // Optional, so a probe built without the binding shows up as Served falling behind Executions.
    Inject<ProbeService, InjectMode::Optional> _service;
};

DESCRIBE(ProbeTask, BtActionTask) {}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Corners at y = 0 in order round the edge: Rectangle(0, 0, 4, 4) gives (0, 0, 0), (4, 0, 0), (4,
// 0, 4), (0, 0, 4). Keep each minimum below its maximum, as swapping one pair reverses the
// winding.
std::vector<Vector3> Rectangle(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
}

// The default root. As the probe does not finish by itself, a tree made of it keeps running until
// something stops it.
constexpr std::string_view Probing = R"({"$Type": "BtActionNode", "Action": {"$Type": "ProbeTask"}})";
// The Exposed mark matters: CheckIsBusy follows this variable when it is declared so, and reports
// false for a plain IsInInteraction even if its value is true.
constexpr std::string_view Exposed = R"({"IsInInteraction": {"Value": false, "Exposed": true}})";

/// The heroes on two rooms of floor joined by a door that is a link of the mesh.
class HeroAITest : public HeroesInScopeTest {
protected:
    // Must run before a test touches a hero. The tree and the floor are in place before
    // MakeHeroes, and the probe service is bound while every agent is still off, so before a probe
    // can run. Both arguments are raw JSON, pasted in as they are.
    void Start(std::string_view root = Probing, std::string_view variables = Exposed) {
        WriteHeroes(fmt::format(R"({{"Variables": {}, "Root": {}}})", variables, root));
        ProbeTask::Executions = ProbeTask::Interruptions = ProbeTask::Served = 0;
        // The floors span x from 0 to 4 and from 4.5 to 8.5, so a gap of 0.5 parts them and the
        // link is the one way across. Its ends lie 0.3 inside each room, at 3.7 and 4.8. A walk
        // from the first room to x = 7 therefore has to use it.
        Engine::Navigation::Add(Engine::BuildNavMesh({.WalkAreas = {{.Points = Rectangle(0, 0, 4, 4)},
                                                                    {.Points = Rectangle(4.5f, 0, 8.5f, 4)}},
                                                      .Links = {{.Start = {3.7f, 0, 2}, .End = {4.8f, 0, 2}}}}),
                                Vector3(0));
        MakeHeroes();
        _scope->BindInstance(New<ProbeService>());
        Engine::BtSignal::Named(std::string(BeginInteractionSignalName))
            ->Raised.Subscribe(_scope, [this](const Engine::BtSignalArgs& args) {
                // Names pile up in the order of the signals, so a test that looks at a later round
                // clears the list first. The arguments are replaced each time, which leaves those
                // of the latest signal.
                Receivers.push_back(Ref<SceneObject>(args.Receiver)->Name());
                Arguments = args.Arguments;
            });
    }

    // Writes the flag straight into the hero's tree variables, so a hero can be made busy without
    // any interaction taking place.
    void SetBusy(HeroType type, bool busy) const {
        AgentOf(type)->Variables().Set(HeroAgent::IsInInteractionVariable, busy);
    }
    Ref<IHeroInteractionsProvider> Provider() const { return _scope->Resolve<IHeroInteractionsProvider>(); }

    // Places an object with one interaction component, keyed by the type name of T, and returns
    // that component. The allowed heroes go into a JSON array unchanged, so the names bring their
    // own quotes: "Tansy", "Cat" becomes ["Tansy", "Cat"].
    template <class T>
    Ref<T> Interaction(const std::string& allowed, Vector3 position = Vector3(0)) const {
        return Place(fmt::format(R"("{}": {{"AllowedHeroes": [{}], "IsAvailableForIdle": true}})",
                                 Engine::TypeId::Of<T>().Name(), allowed),
                     position)
            ->template GetComponent<T>();
    }

    std::vector<std::string> Receivers;
    std::vector<Engine::BtValue> Arguments;
};

// Goes through the conditions one at a time on a single bench: permission, the caller's filter,
// occupancy, distance and volume. The random pick honours availability and the nearest search does
// not, so the two are asked side by side.
TEST_F(HeroAITest, ARandomInteractionIsOneAvailableToTheHeroAndAnOccupiedBenchComesBackWhenReleased) {
    Start();
    EXPECT_FALSE(Provider()->GetRandomInteraction(HeroType::Tansy)) << "no interaction allows anyone";
    EXPECT_FALSE(Provider()->FindNearestInteraction(HeroType::Tansy, Vector3(0)));

    const auto bench = Interaction<BasicHeroInteraction>(R"("Tansy", "Cat")", {2, 0, 0});
    // One draw from a random pick proves little; with a single candidate all five must give the
    // bench.
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(Provider()->GetRandomInteraction(HeroType::Cat).Get(), bench.Get());
    EXPECT_FALSE(Provider()->GetRandomInteraction(HeroType::Dog)) << "not allowed";
    // The caller's filter comes on top of availability: the cat is allowed and the bench is free,
    // yet a filter that refuses everything leaves nothing.
    EXPECT_FALSE(Provider()->GetRandomInteraction(HeroType::Cat, [](const IHeroInteraction&) { return false; }));

    EXPECT_FALSE(bench->Release(HeroType::Tansy)) << "free already";
    EXPECT_TRUE(bench->Occupy(HeroType::Tansy));
    EXPECT_FALSE(bench->Occupy(HeroType::Cat)) << "one at a time";
    EXPECT_FALSE(Provider()->GetRandomInteraction(HeroType::Cat)) << "occupied";
    EXPECT_EQ(Provider()->FindNearestInteraction(HeroType::Cat, Vector3(0)).Get(), bench.Get())
        << "the nearest asks nothing of availability";
    EXPECT_TRUE(bench->Release(HeroType::Cat)) << "whoever releases it";
    EXPECT_EQ(Provider()->GetRandomInteraction(HeroType::Cat).Get(), bench.Get());

    // Measured from the origin this one is 1 away and the bench 2, so it wins until it is
    // disabled.
    const auto nearer = Interaction<BasicHeroInteraction>(R"("Cat")", {1, 0, 0});
    EXPECT_EQ(Provider()->FindNearestInteraction(HeroType::Cat, Vector3(0)).Get(), nearer.Get());
    nearer->SetEnabled(false);
    EXPECT_EQ(Provider()->FindNearestInteraction(HeroType::Cat, Vector3(0)).Get(), bench.Get())
        << "a disabled interaction leaves the registry";

    // The restriction is tried in three states: no volume with this key, a volume with nobody in
    // it, and the cat inside.
    bench->VolumeRestriction = {.Enabled = true, .VolumeKey = "Nook"};
    EXPECT_FALSE(bench->CheckAvailability(HeroType::Cat)) << "no volume has the key";
    // The box is 2 on each side around (6, 1, 2), so it covers x from 5 to 7 and z from 1 to 3,
    // with its bottom on the floor of the second room. The cat is later put at (6, 0, 2), within
    // it.
    Place(R"("BoxCollider": {"Size": [2, 2, 2], "IsTrigger": true}, "HeroVolume": {"VolumeKey": "Nook"})", {6, 1, 2});
    RunFrames();
    EXPECT_FALSE(bench->CheckAvailability(HeroType::Cat)) << "nobody in the nook";
    Hero(HeroType::Cat)->SetOrientation({6, 0, 2}, Vector3(0));
    // The cat was moved directly, so frames have to pass before the trigger can notice it.
    RunFrames(2);
    EXPECT_TRUE(bench->CheckAvailability(HeroType::Cat)) << "the cat stands in the nook";
    EXPECT_FALSE(bench->CheckAvailability(HeroType::Tansy)) << "only a hero in the nook";
    // Switched off again so that a restriction Tansy does not meet plays no part in the scheduling
    // below.
    bench->VolumeRestriction.Enabled = false;

    bench->Schedule(HeroType::Tansy);
    EXPECT_THAT(Receivers, ElementsAre("Tansy"));
    ASSERT_EQ(Arguments.size(), 1u) << "the interaction itself";
    // The signal carries a weak reference to Object, so the bench is cast to Object too and both
    // sides compare the same base pointer.
    EXPECT_EQ(std::get<Weak<Object>>(Arguments[0]).Get(), static_cast<Object*>(bench.Get()));
}

// A hero can begin this interaction when it is free with its doings on, and at least one other
// allowed hero is as well. The first half changes one of these at a time; the second follows the
// invites from sending to the last release.
TEST_F(HeroAITest, ATwoHeroesInteractionIsAvailableWhileTwoFreeHeroesCanMeetAndInvitesThemOnce) {
    Start();
    // With one hero allowed there can be no pair, so it is invalid by its settings, whatever the
    // heroes are doing.
    const auto lonely = Interaction<TwoHeroesInteraction>(R"("Tansy")");
    EXPECT_FALSE(lonely->IsValid());
    EXPECT_FALSE(lonely->CheckAvailability(HeroType::Tansy)) << "nobody to meet";

    // Three heroes for two places, so one partner can drop out and the chat still be possible, and
    // one is left over when the invites go out.
    const auto chat = Interaction<TwoHeroesInteraction>(R"("Tansy", "Cat", "Dog")");
    // A hero whose doings are off (off-stage until a cutscene brings it) would never hear the invite, and its partner
    // would wait for it at the meeting point for ever.
    AgentOf(HeroType::Tansy)->SetAIActivity(true);
    EXPECT_FALSE(chat->CheckAvailability(HeroType::Tansy)) << "the partners' doings are off";
    EXPECT_FALSE(chat->CheckAvailability(HeroType::Cat)) << "the cat's own doings are off";
    _heroes->SetAIActivity(true);
    EXPECT_TRUE(chat->CheckAvailability(HeroType::Tansy));
    SetBusy(HeroType::Cat, true);
    EXPECT_TRUE(chat->CheckAvailability(HeroType::Tansy)) << "the dog is free";
    EXPECT_FALSE(chat->CheckAvailability(HeroType::Cat)) << "a busy hero begins nothing";
    // Tansy is free, but the cat and the dog are now both busy, so no partner is left.
    SetBusy(HeroType::Dog, true);
    EXPECT_FALSE(chat->CheckAvailability(HeroType::Tansy)) << "both partners are busy";
    // From the cat's side: it is free itself, the dog is busy, and Tansy is free but about to be
    // switched off, so nobody can join.
    SetBusy(HeroType::Cat, false);
    AgentOf(HeroType::Tansy)->SetAIActivity(false);
    EXPECT_FALSE(chat->CheckAvailability(HeroType::Cat))
        << "the only free partner's doings are off, as an off-stage hero's are: it would never come";
    AgentOf(HeroType::Tansy)->SetAIActivity(true);
    SetBusy(HeroType::Dog, false);

    chat->Schedule(HeroType::Cat);
    // The second call must add nothing while the first invites stand; otherwise the list below
    // would hold four names instead of two.
    chat->Schedule(HeroType::Cat);
    EXPECT_THAT(Receivers, ElementsAre("Cat", "Tansy")) << "the initiator, then one partner: the dog is spare";
    EXPECT_TRUE(chat->InvitesSent()) << "kept while nobody comes";

    EXPECT_TRUE(chat->Occupy(HeroType::Cat));
    EXPECT_FALSE(chat->Occupy(HeroType::Cat)) << "already in";
    EXPECT_FALSE(chat->CheckAvailability(HeroType::Dog)) << "somebody occupies it";
    EXPECT_TRUE(chat->Occupy(HeroType::Tansy));
    EXPECT_FALSE(chat->Occupy(HeroType::Dog)) << "full";
    EXPECT_TRUE(chat->Release(HeroType::Cat));
    EXPECT_TRUE(chat->InvitesSent()) << "one is still in";
    // Unlike the bench, which anyone can free, this one accepts a release only from a hero that is
    // in it, so the cat's second release is refused.
    EXPECT_FALSE(chat->Release(HeroType::Cat));
    EXPECT_TRUE(chat->Release(HeroType::Tansy));
    EXPECT_FALSE(chat->InvitesSent()) << "the last one out";
    EXPECT_THAT(chat->Occupants(), IsEmpty());

    _heroes->UnspawnAll();
    RunFrames();
    EXPECT_FALSE(chat->CheckAvailability(HeroType::Tansy)) << "nobody is in the scene";
    // With no heroes the availability check answers false, whereas scheduling throws, so a caller
    // has to check before it schedules.
    EXPECT_THROW(chat->Schedule(HeroType::Tansy), std::invalid_argument);
}

// Invites are held by the heroes still awaited or by an occupant; once both are gone the chat can
// invite again. The two halves lose the awaited heroes in different ways, by switching off and by
// starting over.
TEST_F(HeroAITest, AChatForgetsItsInvitesOnceNobodyIsInItAndNobodyInvitedCanStillCome) {
    Start();
    const auto chat = Interaction<TwoHeroesInteraction>(R"("Tansy", "Cat")");
    _heroes->SetAIActivity(true);

    // The trees stop (a cutscene begins) between the invites and the first claim: the begin signals are lost with
    // them, so nobody will ever come, and the chat must be free to invite again.
    chat->Schedule(HeroType::Tansy);
    // Both are awaited, the initiator as well, since scheduling only signals a hero and does not
    // put it in.
    EXPECT_THAT(chat->Awaited(), ElementsAre(HeroType::Tansy, HeroType::Cat));
    AgentOf(HeroType::Tansy)->SetAIActivity(false);
    EXPECT_TRUE(chat->InvitesSent()) << "the cat may still come";
    AgentOf(HeroType::Cat)->SetAIActivity(false);
    EXPECT_FALSE(chat->InvitesSent());
    _heroes->SetAIActivity(true);
    Receivers.clear();
    chat->Schedule(HeroType::Cat);
    EXPECT_THAT(Receivers, ElementsAre("Cat", "Tansy")) << "invited again";

    // One came, and the other's doings started over before it did: the invites stand while the one in stays, and
    // go with its release although the other never came.
    EXPECT_TRUE(chat->Occupy(HeroType::Cat));
    AgentOf(HeroType::Tansy)->SetAIActivity(true);
    // Empty for two reasons: the cat left the list by coming in, and Tansy by starting over, which
    // loses the invite it had. Only the cat's presence now keeps the invites.
    EXPECT_THAT(chat->Awaited(), IsEmpty());
    EXPECT_TRUE(chat->InvitesSent()) << "the cat is in";
    EXPECT_TRUE(chat->Release(HeroType::Cat));
    EXPECT_FALSE(chat->InvitesSent());
    Receivers.clear();
    chat->Schedule(HeroType::Tansy);
    EXPECT_THAT(Receivers, ElementsAre("Tansy", "Cat"));
}

// Follows the probe's counters through on, on again and off. Switching on twice is not a no-op: it
// cuts the running task short and starts the tree from its root.
TEST_F(HeroAITest, SwitchingTheDoingsRunsTheTreeFromItsRootAndHoldsThePathFollower) {
    Start();
    const Ref<HeroAgent> agent = AgentOf(HeroType::Tansy);
    const Ref<Engine::NavMeshAgent> follower = agent->NavAgent();
    ASSERT_TRUE(follower);
    EXPECT_FALSE(agent->IsRunning());
    EXPECT_FALSE(agent->CheckIsBusy());

    std::vector<bool> heard;
    // Subscribed before the first switch. The event is raised on each call and not just on a
    // change, hence true, true, false at the end.
    agent->AIActivityChangedEvent().Subscribe(agent, [&](bool active) { heard.push_back(active); });
    agent->SetAIActivity(true);
    RunFrames(2);
    EXPECT_TRUE(agent->IsRunning());
    EXPECT_TRUE(follower->Enabled());
    // Two frames but one execution, since a task that is still running is not started again.
    EXPECT_EQ(ProbeTask::Executions, 1);

    agent->SetAIActivity(true);
    RunFrames();
    EXPECT_EQ(ProbeTask::Executions, 2) << "from the root again";
    EXPECT_EQ(ProbeTask::Served, 2) << "built in the heroes' container";
    EXPECT_EQ(ProbeTask::Interruptions, 1) << "the running task was cut short";

    agent->SetAIActivity(false);
    RunFrames(2);
    EXPECT_FALSE(agent->IsRunning());
    EXPECT_FALSE(agent->Enabled());
    EXPECT_FALSE(follower->Enabled());
    EXPECT_EQ(ProbeTask::Executions, 2);
    EXPECT_THAT(heard, ElementsAre(true, true, false));

    // Taken while the follower is off, so both effects can be seen: the scope turns it on, and
    // disposing of it turns it off again.
    const Ref<Object> scope = agent->NavAgentActivityScope(true);
    EXPECT_TRUE(follower->Enabled());
    scope->Dispose();
    EXPECT_FALSE(follower->Enabled()) << "the scope puts the follower back as it was";

    // The agent is disabled by now, yet its variables can still be written and its busy state
    // read.
    SetBusy(HeroType::Tansy, true);
    EXPECT_TRUE(agent->CheckIsBusy());
}

TEST_F(HeroAITest, AnotherTreeGivenToTheHeroRunsAtTheNextSwitchOnWhetherItRanOrNot) {
    Start(Probing, R"({"Mood": "old"})");
    const Ref<HeroAgent> agent = AgentOf(HeroType::Cat);
    // Each call builds a new tree object, so the identity check below can tell the first from the
    // second. The long wait keeps the tree running while its variables are read.
    const auto tree = [](std::string_view mood) {
        return Engine::BehaviourTree::FromJson(Json::Parse(fmt::format(R"({{"Variables": {{"Mood": "{}"}},
            "Root": {{"$Type": "BtActionNode", "Action": {{"$Type": "BtWait", "WaitTime": 1000}}}}}})",
                                                                       mood)));
    };
    // Lets the old tree run its probe once. From here on a count of 2 would mean that the old tree
    // had been started again.
    agent->SetAIActivity(true);
    RunFrames(2);
    ASSERT_EQ(ProbeTask::Executions, 1);

    // The first pass replaces the tree of an agent that is on, the second that of an agent just
    // switched off.
    for (const bool running : {true, false}) {
        // No frame runs between this switch and the next, so in the first pass the old tree gets
        // no chance to run its probe again and the count can stay at 1.
        agent->SetAIActivity(running);
        agent->Tree = tree(running ? "first" : "second");
        agent->SetAIActivity(true);
        RunFrames(2);
        EXPECT_EQ(ProbeTask::Executions, 1) << "the tree given before ran, not the old one, running: " << running;
        ASSERT_TRUE(agent->Instance());
        EXPECT_EQ(agent->Instance()->Asset().Get(), agent->Tree.Get());
        EXPECT_EQ(agent->Variables().Get<std::string>("Mood"), running ? "first" : "second") << "its own variables";
    }
}

// The variable is given here as a plain true, without the Exposed mark, and the probe sits one
// tree deeper than in the other tests.
TEST_F(HeroAITest, ANestedTreeFindsTheHeroesServicesAndAHeroWithoutTheExposedFlagIsNeverBusy) {
    Start(R"({"$Type": "BtSubTree", "SubTree": {"Root": {"$Type": "BtActionNode", "Action": {"$Type": "ProbeTask"}}}})",
          R"({"IsInInteraction": true})");
    EXPECT_FALSE(AgentOf(HeroType::Dog)->CheckIsBusy());
    AgentOf(HeroType::Dog)->SetAIActivity(true);
    RunFrames(2);
    EXPECT_EQ(ProbeTask::Served, 1) << "a nested tree is built in the same container";
    // Raised on the agent itself and not through an interaction, so the argument list arrives as
    // empty as it was given.
    AgentOf(HeroType::Dog)
        ->InvokeSignal(Engine::BtSignal::Named(std::string(BeginInteractionSignalName)), Place(""), {});
    EXPECT_THAT(Receivers, ElementsAre("Dog"));
    EXPECT_THAT(Arguments, IsEmpty());
}

// The target is in the second room, so the walk takes in open floor, the link and the final turn.
// What happens on the way is gathered frame by frame, because the end state alone would show
// neither the speeds nor the flip.
TEST_F(HeroAITest, AHeroWalksAtItsOwnSpeedHalvedThroughTheDoorAndFlipsToTheWayItGoes) {
    Start(
        R"({"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::MoveTo", "Position": [7, 0, 2], "RotationEuler": [0, -90, 0]}})");
    const Ref<HeroAgent> agent = AgentOf(HeroType::Tansy);
    const Ref<Engine::NavMeshAgent> follower = agent->NavAgent();
    const Ref<Engine::Animator> animator = Hero(HeroType::Tansy)->Animator;
    // Keeps the tree from starting over on arrival, so that IsRunning turning false marks the end
    // of the walk.
    agent->Repeat = false;
    agent->SetAIActivity(true);

    float fastest = 0, fastestOnTheLink = 0;
    bool walked = false, facedRight = false;
    // The limit turns a hero that gets stuck into a failed expectation instead of an endless loop.
    for (int frame = 0; frame < 900 && agent->IsRunning(); ++frame) {
        RunFrames();
        const float speed = glm::length(follower->Velocity());
        walked = walked || animator->GetBool("IsWalking");
        // Facing counts only above a speed of 0.5, so the pose before setting off or after
        // stopping cannot pass for the one held while walking.
        facedRight = facedRight || (speed > 0.5f && !HeroFacing::FacesLeft(*agent->Node()));
        // Kept as two maxima: the follower's 1.5 would hide the 1.5 / 2 = 0.75 of the link if both
        // went into one.
        if (follower->IsOnOffMeshLink())
            fastestOnTheLink = std::max(fastestOnTheLink, speed);
        else
            fastest = std::max(fastest, speed);
    }
    EXPECT_FALSE(agent->IsRunning()) << "it arrived";
    EXPECT_NEAR(fastest, 1.5f, 0.05f) << "the follower's own speed";
    EXPECT_NEAR(fastestOnTheLink, 0.75f, 0.05f) << "half through the door";
    EXPECT_NEAR(glm::distance(agent->Node()->Position(), Vector3(7, 0, 2)), 0, 0.1f);
    EXPECT_TRUE(walked);
    EXPECT_FALSE(animator->GetBool("IsWalking"));
    EXPECT_TRUE(facedRight) << "walking towards +x";
    // The yaw of -90 picks a side and does not turn the node, so facing left and a vertical angle
    // of 0 hold together.
    EXPECT_TRUE(HeroFacing::FacesLeft(*agent->Node())) << "turned to the yaw it was given at the end";
    EXPECT_NEAR(EulerFromRotation(agent->Node()->Rotation()).y, 0, 0.01f) << "a puppet never turns about the vertical";
}

// The second move has no RotationEuler. The first is used twice: cut short in the middle of a
// walk, then run to its end so that the faulty one gets its turn.
TEST_F(HeroAITest, AMoveWithoutItsSettingsFailsWithItsErrorAndAnInterruptedOneLeavesTheFollowerStopped) {
    Start(R"({"$Type": "BtSequence", "Children": [
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::MoveTo", "Position": [7, 0, 2], "RotationEuler": [0, 0, 0]}},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::MoveTo", "Position": [1, 0, 1]}}]})");
    const Ref<HeroAgent> agent = AgentOf(HeroType::Cat);
    const Ref<Engine::NavMeshAgent> follower = agent->NavAgent();
    agent->SetAIActivity(true);
    RunFrames(30);
    // Makes sure that the hero is really walking, or stopping it would prove nothing.
    ASSERT_GT(glm::length(follower->Velocity()), 0.5f);
    agent->StopBehaviour();
    EXPECT_TRUE(follower->IsStopped());
    EXPECT_FALSE(Hero(HeroType::Cat)->Animator->GetBool("IsWalking"));
    const Vector3 held = agent->Node()->Position();
    RunFrames(30);
    // Compared exactly: once interrupted, the hero must not slide on even a little.
    EXPECT_EQ(agent->Node()->Position(), held);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "an interrupted move reports nothing";

    agent->SetAIActivity(true);
    std::vector<std::string> errors;
    // Ends at the first error. The list was emptied above, so whatever turns up belongs to this
    // second run.
    for (int frame = 0; frame < 900 && errors.empty(); ++frame) {
        RunFrames();
        errors = TakeErrors();
    }
    // Repeat was left on, so the agent is switched off at once, before a new round can lead the
    // hero away from where the error left it.
    agent->SetAIActivity(false);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Rotation in the action MoveTo is not set.")));
    EXPECT_NEAR(glm::distance(agent->Node()->Position(), Vector3(7, 0, 2)), 0, 0.1f) << "the first move went on";
}

// The selector is dynamic, so the condition of its first branch is looked at again while the
// second is walking. The danger is in the handover: if the old move's stop halted the follower or
// cleared IsWalking after the new move had set them, the hero would be stranded.
TEST_F(HeroAITest, ABranchThatTakesOverAWalkWithAWalkOfItsOwnLeavesTheHeroWalkingToItsPoint) {
    // As an invitation reaches a hero on a stroll: the new move starts before the old one is stopped.
    Start(R"({"$Type": "BtSelector", "Dynamic": true, "Children": [
        {"$Type": "BtSequence", "Children": [
          {"$Type": "BtConditionNode", "Condition": {"$Type": "BtCheckBool", "Value": {"Variable": "Invited"}}},
          {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::MoveTo", "Position": [1, 0, 3], "RotationEuler": [0, 0, 0]}}]},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::MoveTo", "Position": [7, 0, 2], "RotationEuler": [0, 0, 0]}}]})",
          R"({"Invited": false})");
    const Ref<HeroAgent> agent = AgentOf(HeroType::Cat);
    agent->Repeat = false;
    agent->SetAIActivity(true);
    RunFrames(30);
    ASSERT_GT(glm::length(agent->NavAgent()->Velocity()), 0.5f);
    agent->Variables().Set("Invited", true);
    // Enough frames for the handover, and few enough that the new walk is still under way when the
    // next two checks are made.
    RunFrames(5);
    EXPECT_FALSE(agent->NavAgent()->IsStopped());
    EXPECT_TRUE(Hero(HeroType::Cat)->Animator->GetBool("IsWalking"));
    RunUntil([&] { return !agent->IsRunning(); }, 10);
    EXPECT_NEAR(glm::distance(agent->Node()->Position(), Vector3(1, 0, 3)), 0, 0.1f);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The probe comes last in the sequence, so its count says whether standing up succeeded. In the
// second half it must stay at 1.
TEST_F(HeroAITest, AHeroSitsWithItsMarkerOnTheSeatAndStandsUpOnlyNearTheGround) {
    // Seated at once, then up onto the ground; then, placed far from the mesh, it cannot stand up onto it.
    Start(R"({"$Type": "BtSequence", "Children": [
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::GetStandUpPoint", "SitPoint": {"Variable": "Seat"},
            "StandPoint": {"Variable": "Stand"}, "StandEuler": {"Variable": "Angles"}}},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::SitDown", "SitPoint": {"Variable": "Seat"}, "Duration": 0}},
        {"$Type": "BtActionNode", "Action": {"$Type": "BtWait", "WaitTime": {"Variable": "Rest"}}},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::StandUp", "StandToNavMesh": true, "Duration": 0.1}},
        {"$Type": "BtActionNode", "Action": {"$Type": "ProbeTask"}}]})",
          R"({"Seat": null, "Stand": [0, 0, 0], "Angles": [0, 0, 0], "Rest": 0.5})");
    const Ref<HeroView> view = Hero(HeroType::Dog);
    const Ref<SceneObject> marker = Place("");
    marker->SetParent(view->Node());
    // The hero is placed so that this marker meets the seat, which puts its own node at the seat
    // minus the offset: (2, 0.4, 3) - (0.2, 0.3, 0) = (1.8, 0.1, 3). The stand point is expected
    // there as well.
    marker->SetLocalPosition({0.2f, 0.3f, 0});
    view->SitPoint = marker;
    const Ref<SceneObject> seat = Place("", {2, 0.4f, 3});
    const Ref<HeroAgent> agent = AgentOf(HeroType::Dog);
    // The seat is null in the JSON and the first action already reads it, so it has to be set
    // before the agent is switched on.
    agent->Variables().Set("Seat", Weak<Object>(Ref<Object>(seat)));
    agent->SetAIActivity(true);
    // Sitting takes no time here, and the rest of 0.5 holds the hero on the seat while it is
    // checked.
    RunFrames(3);
    EXPECT_NEAR(glm::distance(marker->Position(), seat->Position()), 0, 0.01f) << "the marker is on the seat";
    EXPECT_NEAR(
        glm::distance(AgentOf(HeroType::Dog)->Variables().Get<Vector3>("Stand").value(), Vector3(1.8f, 0.1f, 3)), 0,
        0.01f);
    EXPECT_FALSE(agent->NavAgent()->Enabled()) << "seated, the path follower is off";
    // Exactly one error, and it does not stop the sequence: the hero is seated all the same and
    // gets up later.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The hero's animator does not support the ability to sit.")));
    RunFrames(60);
    EXPECT_EQ(ProbeTask::Executions, 1) << "it stood up";
    EXPECT_NEAR(view->Node()->Position().y, 0, 0.05f) << "onto the floor";
    TakeErrors();

    agent->SetAIActivity(false);
    // The floor ends at x = 8.5, so (30, 0, 30) is far from any ground to stand on.
    view->SetOrientation({30, 0, 30}, Vector3(0));
    seat->SetPosition({30, 0, 30});
    agent->SetEnabled(true);
    agent->RestartBehaviour();
    RunFrames(60);
    EXPECT_EQ(ProbeTask::Executions, 1) << "too far from the ground to stand up";
    // Again the seat minus the marker's offset: 30 - 0.2 = 29.8 and 0 - 0.3 = -0.3.
    EXPECT_NEAR(glm::distance(view->Node()->Position(), Vector3(29.8f, -0.3f, 30)), 0, 0.01f) << "it stays seated";
    agent->SetEnabled(false);
    TakeErrors();
}

// A cut-short sit has to end the moves begun before it and leave alone those begun after it. The
// two halves check one side each.
TEST_F(HeroAITest, ASitCutShortEndsOnTheSeatEvenWithAnEarlierMoveUnderWay) {
    // A move of the hero still running (an interrupted getting up, say) must not pull it off the seat afterwards.
    Start(R"({"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::SitDown", "SitPoint": {"Variable": "Seat"},
        "Duration": 1}})",
          R"({"Seat": null})");
    const Ref<HeroView> view = Hero(HeroType::Tansy);
    const Ref<SceneObject> seat = Place("", {2, 0.4f, 3});
    const Ref<HeroAgent> agent = AgentOf(HeroType::Tansy);
    agent->Variables().Set("Seat", Weak<Object>(Ref<Object>(seat)));
    // Lasts 5 seconds, longer than the whole first half, so if it survived the sit it would still
    // be pulling the hero away when the last check there is made.
    Engine::Tweens::Move(view->Node(), {0.5f, 0, 0.5f}, 5);
    agent->SetAIActivity(true);
    // Stops at 0.3 of a sit that takes 1 second, so the hero is still on its way when the tree is
    // switched off.
    RunSeconds(0.3);
    agent->SetAIActivity(false);
    RunFrames(2);
    // No marker is set in this test, so the hero's own node is what must land on the seat.
    EXPECT_NEAR(glm::distance(view->Node()->Position(), seat->Position()), 0, 0.01f) << "on the seat at once";
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(view->Node()->Position(), seat->Position()), 0, 0.01f) << "and it stays there";

    // Cut short again, with a move begun at once after it (as getting up begins): that move is left to run.
    agent->SetAIActivity(true);
    RunSeconds(0.3);
    agent->SetAIActivity(false);
    Engine::Tweens::Move(view->Node(), {0.5f, 0, 0.5f}, 2);
    RunFrames(3);
    // The seat is about 2.9 from the target, so after three frames of a 2 second move more than 1
    // must remain. A move finished at once would fail here, and one cancelled by the sit would
    // fail the last check.
    EXPECT_GT(glm::distance(view->Node()->Position(), Vector3(0.5f, 0, 0.5f)), 1) << "still on its way";
    RunSeconds(2);
    EXPECT_NEAR(glm::distance(view->Node()->Position(), Vector3(0.5f, 0, 0.5f)), 0, 0.01f);
    TakeErrors();
}

// The first variant is complete and the second has a null IsOptional. The probe behind them shows
// that the failure ends the sequence.
TEST_F(HeroAITest, APhraseVariantIsTheTextOfTheKeyAndItsVariablesMustBeThere) {
    Start(R"({"$Type": "BtSequence", "Children": [
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::RandomLocalizationVariant",
            "PhraseBaseKey": "character.cat.name", "PhraseVariable": {"Variable": "Said"}}},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::RandomLocalizationVariant", "IsOptional": null,
            "PhraseVariable": {"Variable": "Said"}}},
        {"$Type": "BtActionNode", "Action": {"$Type": "ProbeTask"}}]})",
          R"({"Said": ""})");
    const Ref<HeroAgent> agent = AgentOf(HeroType::Cat);
    // The failed tree must not start over within the three frames, or its error would be listed
    // more than once.
    agent->Repeat = false;
    agent->SetAIActivity(true);
    RunFrames(3);
    // A missing variable becomes an empty string, which the next line reports as a plain failure.
    const std::string said = agent->Variables().Get<std::string>("Said").value_or("");
    EXPECT_FALSE(said.empty());
    EXPECT_NE(said, "character.cat.name") << "the text, not its key";
    EXPECT_EQ(ProbeTask::Executions, 0) << "the second one failed";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Hero AI] Parameter IsOptional is null")));
}

TEST_F(HeroAITest, ATalkShowsItsPhraseForItsTimeWhileTalkingAndClosesAtOnceWhenCutShort) {
    // An empty phrase shows nothing and ends at once; a key without a text shows the key in brackets for its time;
    // a long phrase cut short by the tree takes its bubble away and the hero stops talking.
    Start(R"({"$Type": "BtSequence", "Children": [
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::Talk"}},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::Talk", "Localize": true, "Phrase": "no.such.phrase",
            "Duration": 0.5}},
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::Talk", "Phrase": "Woof", "Duration": 10}}]})");
    HUD::Initialize();
    const Ref<HeroView> view = Hero(HeroType::Dog);
    view->Node()->AddComponent<Speaker>();
    const Ref<Engine::Animator> animator = view->Animator;
    // The test puts the parameter into the animator itself, so that talking has a flag to switch
    // and the checks have one to read.
    animator->Parameters.Set("IsTalking", Json(false));
    // Reads the bubbles present at the moment of the call, so comparing the whole list also proves
    // that the bubble of the phrase before is gone.
    const auto lines = [] {
        std::vector<std::string> texts;
        for (const Ref<SpeechBubble>& bubble : SpeechBubble::SpawnedBubbles())
            texts.push_back(bubble->MessageText->GetText());
        return texts;
    };
    const Ref<HeroAgent> agent = AgentOf(HeroType::Dog);
    agent->Repeat = false;
    agent->SetAIActivity(true);
    RunFrames(2);
    EXPECT_EQ(lines(), std::vector<std::string>{"[no.such.phrase]"}) << "past the empty phrase at once";
    EXPECT_TRUE(animator->GetBool("IsTalking"));
    // Longer than the second phrase's 0.5, so the third is showing by now. Its 10 seconds outlast
    // everything that follows, which leaves switching off as the only thing that can close it.
    RunSeconds(0.6);
    EXPECT_EQ(lines(), std::vector<std::string>{"Woof"});
    RunSeconds(1);
    EXPECT_EQ(lines(), std::vector<std::string>{"Woof"});

    agent->SetAIActivity(false);
    RunFrames(2);
    EXPECT_THAT(lines(), IsEmpty()) << "cut short";
    EXPECT_FALSE(animator->GetBool("IsTalking"));
    TakeErrors();
}

// Both speeches come from one task object. If the end of the first were taken for the end of the
// second, the sequence would move on to the probe, so a count of 0 is the proof.
TEST_F(HeroAITest, ATalkStartedAgainIsNotEndedByTheSpeechItCutShort) {
    Start(R"({"$Type": "BtSequence", "Children": [
        {"$Type": "BtActionNode", "Action": {"$Type": "HeroAI::Talk", "Phrase": "Woof", "Duration": 10}},
        {"$Type": "BtActionNode", "Action": {"$Type": "ProbeTask"}}]})");
    HUD::Initialize();
    const Ref<HeroView> view = Hero(HeroType::Dog);
    view->Node()->AddComponent<Speaker>();
    const Ref<Engine::Animator> animator = view->Animator;
    animator->Parameters.Set("IsTalking", Json(false));
    const Ref<HeroAgent> agent = AgentOf(HeroType::Dog);
    agent->SetAIActivity(true);
    RunSeconds(1);
    // The same tree from its root: the first speech is cut short as the same task starts a second one.
    agent->RestartBehaviour();
    // Both waits together are well short of the phrase's 10 seconds, so no speech can have ended
    // in its own time.
    RunSeconds(1);
    EXPECT_EQ(ProbeTask::Executions, 0) << "the second speech is still on";
    EXPECT_TRUE(animator->GetBool("IsTalking"));
    // Exactly one bubble: the second speech has its own, and that of the first did not stay
    // behind.
    EXPECT_EQ(SpeechBubble::SpawnedBubbles().size(), 1u);
    agent->SetAIActivity(false);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
