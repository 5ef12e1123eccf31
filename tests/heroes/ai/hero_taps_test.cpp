/*
 * Checks how a tap on a hero or a room object turns into a named behaviour tree signal, and when
 * it is dropped instead. The fixture builds two probe heroes whose trees only wait, so nothing but
 * the taps drives them, and subscribes to three signals by name. A test places an object, taps it
 * through the pointer at its projected screen point, then takes the recorded signals, messages or
 * errors and compares them. The last three tests leave the pointer aside: one runs the camera's
 * focus task, two raise the signal straight at the shipped hero.
 */
#include <fmt/format.h>

#include "drive/pointer.h"
#include "engine/animation/animator/animator.h"
#include "engine/assets/assets.h"
#include "engine/host/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/hero_ai_installer.h"
#include "heroes/ai/interactions/hero_interaction.h"
#include "heroes/ai/taps/tap_signal_invoker.h"
#include "heroes/controller/camera_hero_focus_task.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/world/world_view.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "support/model_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A signal as it was heard: its name, its sender and receiver, and its arguments written out.
std::string Heard(const std::string& name, const Engine::BtSignalArgs& args) {
    // Strings, floats and object references are written out, an object as the name of its
    // component's node and a null one as "none". Other kinds, such as a Vector3 or an empty value,
    // become "?", so a text, a vector and a number read "calm,?,2". Tests that care about a "?"
    // look in LastArguments.
    std::string arguments;
    for (const Engine::BtValue& value : args.Arguments) {
        arguments += arguments.empty() ? "" : ",";
        if (const auto* text = std::get_if<std::string>(&value))
            arguments += *text;
        else if (const auto* number = std::get_if<float>(&value))
            arguments += fmt::format("{}", *number);
        else if (const auto* object = std::get_if<Weak<Object>>(&value))
            arguments += *object ? Ref<Object>(*object).As<Component>()->Node()->Name() : "none";
        else
            arguments += "?";
    }
    // Held as Refs while their names are read; a signal without a sender or receiver is written
    // with "none" on that side.
    const Ref<SceneObject> sender = args.Sender, receiver = args.Receiver;
    return fmt::format("{} {}->{}({})", name, sender ? sender->Name() : "none", receiver ? receiver->Name() : "none",
                       arguments);
}

/// Tansy and the cat, their doings on and idling, before a world camera that looks along +z; a room object beside
/// them and a cover on the interface's layer. The heroes and the room's objects are made in a child container that
/// holds the controller.
class HeroTapsTest : public ModelTest {
protected:
    HeroTapsTest() {
        Screen::SetSize({1080, 1920});
        // The dog is left out on purpose of the definitions: a tap meant for it stands for a hero
        // who is not there.
        WriteContent("Defs/Heroes.json", R"({"Heroes": [
            {"Id": "Tansy", "Prefab": "Probe/Tansy", "FirstPosition": [0, 0, 0]},
            {"Id": "Cat", "Prefab": "Probe/Cat", "FirstPosition": [-1.5, 0, 0]}]})");
        // The wait of 1000 keeps each tree running without doing anything during a test. Target is
        // there for arguments bound to a variable, and IsInInteraction for SetBusy. The boxes are
        // what the pointer hits, one unit high with their middle at height 0.5.
        for (const std::string type : {"Tansy", "Cat"})
            WriteContent(fmt::format("Templates/Probe/{}.json", type), fmt::format(R"({{"name": "{0}",
                "HeroView": {{"Type": "{0}"}}, "BoxCollider": {{"Center": [0, 0.5, 0], "Size": [0.6, 1, 0.4]}},
                "HeroAgent": {{"Enabled": false, "Tree": {{
                    "Variables": {{"IsInInteraction": {{"Value": false, "Exposed": true}}, "Target": [1, 2, 3]}},
                    "Root": {{"$Type": "BtActionNode", "Action": {{"$Type": "BtWait", "WaitTime": 1000}}}}}}}},
                "HeroTapSignalInvoker": {{"Signal": "HeroTap"}}}})",
                                                                                   type));
        Restart();
        Screen::SetSize({1080, 1920});
        // The camera stands at the height of the boxes' middles, ten units in front of the heroes,
        // and its raycaster takes events from the Default layer, where the probes are.
        _eye = Instantiate(R"({"name": "WorldCamera", "position": [0, 0.5, -10],
            "Camera": {"Orthographic": false, "Depth": -1}, "ColliderRaycaster": {"EventMask": ["Default"]}})");
        _scope = RootContainer().CreateChild();
        InstallHeroAI(*_scope);
        _heroes = _scope->Create<HeroesController>(Resolve<HeroesData>(), Place(R"("name": "Heroes")"), _scope);
        _scope->BindInstance(_heroes);
        _heroes->UpdateVisibility();
        _heroes->SetAIActivity(true);
        // Each handler keeps its own copy of the name, because it runs long after the loop's
        // variable is gone.
        for (const std::string_view name :
             {std::string_view("HeroTap"), std::string_view("EaselTap"), BeginInteractionSignalName})
            Engine::BtSignal::Named(std::string(name))
                ->Raised.Subscribe(_scope, [this, name = std::string(name)](const Engine::BtSignalArgs& args) {
                    Signals.push_back(Heard(name, args));
                    LastArguments = args.Arguments;
                });
        RunFrames();
    }

    // `members` is the inside of a JSON object without its braces, so "name": "Heroes" becomes a
    // whole template. The node is made through _scope, which gives its components the heroes'
    // container, and is moved after it is made.
    Ref<SceneObject> Place(const std::string& members, Vector3 position = Vector3(0)) const {
        const Ref<SceneObject> node =
            New<Template>("Spot", Json::Parse("{" + members + "}"))->Instantiate(nullptr, _scope);
        node->SetPosition(position);
        return node;
    }
    /// A box on the right of the heroes with the component given.
    Ref<SceneObject> Easel(const std::string& component) {
        // At x = 1.5 the box spans 1.2 to 1.8, clear of Tansy's at -0.3 to 0.3 and the cat's at
        // -1.8 to -1.2, so a tap on one cannot hit another.
        const Ref<SceneObject> easel =
            Place(R"("name": "Easel", "BoxCollider": {"Center": [0, 0.5, 0], "Size": [0.6, 1, 0.4]}, )" + component,
                  {1.5f, 0, 0});
        RunFrames();
        return easel;
    }
    Ref<HeroView> Hero(HeroType type) const { return _heroes->FindHero(type); }
    // Sets the tree's variable alone; no interaction is begun or occupied by it.
    void SetBusy(HeroType type, bool busy) const {
        Hero(type)->Node()->GetComponent<HeroAgent>()->Variables().Set(HeroAgent::IsInInteractionVariable, busy);
    }
    // Half a unit up from the node's foot is the middle of a probe's box, so the tap lands well
    // inside it.
    Vector2 OnScreen(const Ref<SceneObject>& node) const {
        return Vector2(_eye->GetComponent<Camera>()->WorldToScreenPoint(node->Position() + Vector3(0, 0.5f, 0)));
    }
    void Tap(const Ref<SceneObject>& node) const { Pointer::Tap(OnScreen(node)); }
    /// A card of the interface over the middle of the screen, on the layer that keeps taps off the heroes.
    void Cover(const std::string& layer = "UI") {
        Instantiate(fmt::format(R"({{"name": "Window", "layer": "{}", "Canvas": {{}}, "children": [
            {{"name": "Panel", "size": [1080, 600], "Image": {{}}}}]}})",
                                layer));
        RunFrames();
    }

    // Empties the list as it hands it over, so each check sees just what was raised since the last
    // one. LastArguments is not cleared.
    std::vector<std::string> TakeSignals() { return std::exchange(Signals, {}); }

    std::vector<std::string> Signals;
    // The raw arguments of the latest signal heard, whichever of the three it was.
    std::vector<Engine::BtValue> LastArguments;
    Ref<SceneObject> _eye;
    Ref<Container> _scope;
    Ref<HeroesController> _heroes;
};

TEST_F(HeroTapsTest, ATappedObjectRaisesItsSignalToItsHeroWithTheArgumentsInTheirOrder) {
    // Plain values are passed as they stand, and an entry with "Variable" is looked up in the
    // hero's tree. The keys are deliberately not in alphabetical order: sorted, they would give
    // "?,calm,?,2" instead of "calm,?,?,2".
    const Ref<SceneObject> easel = Easel(R"("TapSignalInvoker": {"HeroType": "Tansy", "Signal": "EaselTap",
        "argumentsMap": {"Mood": "calm", "Spot": {"Variable": "Target"}, "Lost": {"Variable": "Nowhere"}, "Times": 2}})");
    Tap(easel);
    // An ASSERT, since the lines below index into LastArguments and need the four arguments to
    // have come.
    ASSERT_THAT(TakeSignals(), ElementsAre("EaselTap Easel->Tansy(calm,?,?,2)"));
    // A bound argument is the hero's variable as it is at the tap; a missing one gives none.
    EXPECT_EQ(std::get<Vector3>(LastArguments[1]), Vector3(1, 2, 3));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(LastArguments[2]));
    Hero(HeroType::Tansy)->Node()->GetComponent<HeroAgent>()->Variables().Set("Target", Vector3(4, 5, 6));
    Tap(easel);
    TakeSignals();
    EXPECT_EQ(std::get<Vector3>(LastArguments[1]), Vector3(4, 5, 6));
}

TEST_F(HeroTapsTest, AnEmptyArgumentsMapOrAnInteractionGiveTheirArgumentsAndAHeroNotThereOrNoSignalNothing) {
    // The interaction beside this invoker does not show up in the signal: the plain invoker passes
    // on just its map, which is empty here.
    Ref<SceneObject> easel = Easel(R"("TapSignalInvoker": {"HeroType": "Cat", "Signal": "EaselTap"},
        "BasicHeroInteraction": {"AllowedHeroes": ["Cat"]})");
    Tap(easel);
    EXPECT_THAT(TakeSignals(), ElementsAre("EaselTap Easel->Cat()"));

    // The collider and invoker sit on the child, so Seat is the sender, while ".." names the
    // parent's interaction, which arrives as the argument. The stool stands behind the easel yet
    // is not hidden by it: the ray to its middle moves 1.5 sideways over 13 units of depth, so at
    // the easel's back (z = 0.2) it is at x = 1.18, just left of the box's edge at 1.2.
    const Ref<SceneObject> stool =
        Place(R"("name": "Stool", "BasicHeroInteraction": {"AllowedHeroes": ["Tansy"]}, "children": [
            {"name": "Seat", "BoxCollider": {"Center": [0, 0.5, 0], "Size": [0.6, 1, 0.4]},
             "TapInteractionSignalInvoker": {"HeroType": "Tansy", "Signal": "EaselTap", "Interaction": ".."}}])",
              {1.5f, 0, 3});
    RunFrames();
    Tap(stool);
    EXPECT_THAT(TakeSignals(), ElementsAre("EaselTap Seat->Tansy(Stool)"));

    // First a hero who is not in the game, then an invoker without a signal. The old easel is
    // destroyed at once, as the new one takes the same place and would share its taps.
    for (const std::string invoker : {R"({"HeroType": "Dog", "Signal": "EaselTap"})", R"({"HeroType": "Tansy"})"}) {
        easel->DestroyNow();
        easel = Easel(R"("TapSignalInvoker": )" + invoker);
        Tap(easel);
        EXPECT_THAT(TakeSignals(), IsEmpty()) << invoker;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(HeroTapsTest, ABusyHeroOnlyLogsATapOnAnObjectButStillHearsATapOnItself) {
    const Ref<SceneObject> easel = Easel(R"("TapSignalInvoker": {"HeroType": "Tansy", "Signal": "EaselTap"})");
    SetBusy(HeroType::Tansy, true);
    // Drops whatever was logged so far, so that the check below sees the tap's message alone.
    TakeMessages();
    Tap(easel);
    EXPECT_THAT(TakeSignals(), IsEmpty());
    EXPECT_THAT(TakeMessages(), ElementsAre("Hero agent is busy, ignored."));

    Tap(Hero(HeroType::Tansy)->Node());
    EXPECT_THAT(TakeSignals(), ElementsAre("HeroTap Tansy->Tansy()")) << "the tree decides what it means";
    Tap(Hero(HeroType::Cat)->Node());
    EXPECT_THAT(TakeSignals(), ElementsAre("HeroTap Cat->Cat()"));

    SetBusy(HeroType::Tansy, false);
    Tap(easel);
    EXPECT_THAT(TakeSignals(), ElementsAre("EaselTap Easel->Tansy()"));
}

TEST_F(HeroTapsTest, AHeroWhoseDoingsAreOffOrThatIsDraggedOverRaisesNothing) {
    const Ref<SceneObject> tansy = Hero(HeroType::Tansy)->Node();
    // Two ways to miss a tap: a drag of 200 pixels that begins on the hero, and a press on one
    // hero let go over another, which must count for neither.
    Pointer::Drag(OnScreen(tansy), {0, 200}, 10);
    EXPECT_THAT(TakeSignals(), IsEmpty()) << "a drag is no tap";
    Pointer::Press(OnScreen(tansy));
    Pointer::MoveTo(OnScreen(Hero(HeroType::Cat)->Node()), 5);
    Pointer::Release();
    EXPECT_THAT(TakeSignals(), IsEmpty()) << "released over another hero";

    _heroes->SetAIActivity(false);
    Tap(tansy);
    EXPECT_THAT(TakeSignals(), IsEmpty());
}

TEST_F(HeroTapsTest, ATapOverTheInterfaceReachesNeitherTheHeroesNorTheRoomsObjects) {
    // Both kinds of invoker are on one object, for different heroes, so a single tap shows that
    // neither EaselTap nor BeginInteraction gets through.
    const Ref<SceneObject> easel = Easel(R"("TapSignalInvoker": {"HeroType": "Tansy", "Signal": "EaselTap"},
        "BasicHeroInteraction": {"AllowedHeroes": ["Cat"]}, "TapInteractionScheduler": {"HeroType": "Cat", "Interaction": "."})");
    // This case has to come first, because covers are added and never removed: the panel on the
    // Default layer stays under the one on the UI layer.
    Cover("Default");
    Tap(Hero(HeroType::Tansy)->Node());
    EXPECT_THAT(TakeSignals(), ElementsAre("HeroTap Tansy->Tansy()")) << "the hero's own tap asks only the layer";

    Cover();
    Tap(Hero(HeroType::Tansy)->Node());
    Tap(easel);
    EXPECT_THAT(TakeSignals(), IsEmpty());
}

TEST_F(HeroTapsTest, TheSchedulerSendsTheHeroToAFreeInteractionEvenOneNotForIdlingAndLogsAnOccupiedOne) {
    const Ref<SceneObject> easel = Easel(R"("BasicHeroInteraction": {"AllowedHeroes": ["Tansy"]},
        "TapInteractionScheduler": {"HeroType": "Tansy", "Interaction": "."})");
    const Ref<BasicHeroInteraction> interaction = easel->GetComponent<BasicHeroInteraction>();
    Tap(easel);
    EXPECT_THAT(TakeSignals(), ElementsAre("BeginInteraction Easel->Tansy(Easel)"));

    // The fixture's trees do not act on BeginInteraction, so the test occupies the interaction
    // itself to make it unavailable.
    ASSERT_TRUE(interaction->Occupy(HeroType::Tansy));
    TakeMessages();
    Tap(easel);
    EXPECT_THAT(TakeSignals(), IsEmpty());
    EXPECT_THAT(TakeMessages(), ElementsAre("Interaction is not available, ignored."));

    // The interaction is still occupied here, so both reasons to refuse hold. The single message
    // shows that a busy hero is reported before the interaction's state.
    SetBusy(HeroType::Tansy, true);
    Tap(easel);
    EXPECT_THAT(TakeMessages(), ElementsAre("Hero agent is busy, ignored."));
}

TEST_F(HeroTapsTest, TheStartFocusesTheCameraOnTheFirstHeroOnlyWhenItStandsInTheRoomsRunning) {
    const Ref<GalleryCamera> camera = Resolve<WorldView>()->Camera();
    const Ref<SceneObject> tansy = Hero(HeroType::Tansy)->Node();
    // Runs a fresh task to its end and tells whether the camera moved, compared with where the
    // previous case left it.
    const auto focus = [&] {
        const Vector3 before = camera->GetWorldPosition();
        Await(_scope->Create<CameraHeroFocusTask>()->RunAsync({}, {}));
        return camera->GetWorldPosition() != before;
    };
    // The spawn point counts as off-stage, so an active hero there is passed over; next the hero
    // is in the room but inactive. Both conditions must hold before the camera moves.
    tansy->SetPosition(HeroesController::HeroSpawnPoint);
    EXPECT_FALSE(focus()) << "off-stage";
    tansy->SetPosition({2, 0, 1});
    tansy->SetActive(false);
    EXPECT_FALSE(focus());
    tansy->SetActive(true);
    ASSERT_TRUE(focus());
    const Vector3 forward = camera->Node()->Rotation() * Vector3(0, 0, 1);
    const Vector3 towards = glm::normalize(tansy->Position() - camera->GetWorldPosition());
    // The cross product of two unit vectors is as long as the sine of the angle between them, so
    // it is near zero when the camera's forward axis lies on the line to the hero. The tolerance
    // of 1e-4 is about 0.006 degrees.
    EXPECT_NEAR(glm::length(glm::cross(towards, forward)), 0, 1e-4) << "straight ahead";

    // With no heroes left the task must still finish, leave the camera alone and log no error.
    _heroes->UnspawnAll();
    EXPECT_FALSE(focus());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(HeroTapsTest, TheShippedReactionStartsTheHerosTriggerAndSaysOneOfItsPhrases) {
    HUD::Initialize();
    /// The shipped Tansy, whose tree runs the reaction at a tap with the trigger given.
    const auto react = [&](const std::string& trigger) {
        const Ref<SceneObject> tansy = Assets::Current().Instantiate("Heroes/Tansy", nullptr, _scope);
        tansy->SetPosition({0, 0, 5});
        const Ref<HeroAgent> agent = tansy->GetComponent<HeroAgent>();
        // The test's tree replaces the shipped one before the activity is turned on. It waits for
        // the signal, then runs the shipped subtree, whose Trigger and PhraseKey are filled from
        // this tree's TapTrigger and TapPhrase.
        agent->Tree = Engine::BehaviourTree::FromJson(Json::Parse(fmt::format(R"({{
            "Variables": {{"TapTrigger": "{}", "TapPhrase": "character.cat.name"}},
            "Root": {{"$Type": "BtSequence", "Children": [
              {{"$Type": "BtConditionNode", "Condition": {{"$Type": "BtCheckSignal", "Signal": "HeroTap"}}}},
              {{"$Type": "BtSubTree", "SubTree": "Heroes/TapReaction",
                "VariablesMap": {{"Trigger": "TapTrigger", "PhraseKey": "TapPhrase"}}}}]}}}})",
                                                                              trigger)));
        agent->SetAIActivity(true);
        // Lets the tree reach its signal condition before the signal is raised; the later frames
        // give the reaction time to start.
        RunFrames();
        Engine::BtSignal::Named("HeroTap")->Invoke({.Sender = tansy, .Receiver = tansy});
        RunFrames(6);
        return tansy;
    };
    const auto lines = [] {
        std::vector<std::string> lines;
        for (const Ref<SpeechBubble>& bubble : SpeechBubble::SpawnedBubbles())
            lines.push_back(bubble->MessageText->GetText());
        return lines;
    };
    const Ref<SceneObject> surprised = react("Surprised");
    EXPECT_EQ(surprised->GetComponent<Engine::Animator>()->CurrentState().Name, "Surprised");
    // The phrase key is that of one known text, so the bubble's wording can be foretold exactly.
    EXPECT_THAT(lines(), ElementsAre(Resolve<ILocalizationService>()->Localize("character.cat.name", false)));
    RunSeconds(3);
    EXPECT_THAT(lines(), IsEmpty()) << "said for a while";
    // Removes the first hero before the second is made, so the two reactions do not mix.
    surprised->DestroyNow();

    // A trigger the animator lacks gives one error and no bubble.
    react("Giggle");
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The animator of 'Tansy' has no trigger 'Giggle'.")));
}

TEST_F(HeroTapsTest, TheShippedHeroAnswersAFreeTapInFullAndLetsABusyOneGoBy) {
    HUD::Initialize();
    // A walkable square of six by six units around the origin, so that the shipped hero, placed
    // inside it, can stroll.
    Engine::Navigation::Add(
        Engine::BuildNavMesh({.WalkAreas = {{.Points = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}}}}}),
        Vector3(0));
    const Ref<SceneObject> tansy = Assets::Current().Instantiate("Heroes/Tansy", nullptr, _scope);
    tansy->SetPosition({0, 0, 0.5f});
    const Ref<HeroAgent> agent = tansy->GetComponent<HeroAgent>();
    const Ref<Engine::Animator> animator = tansy->GetComponent<Engine::Animator>();
    // Raises the signal directly, past the pointer and the invoker's busy check, so it reaches the
    // tree even when the hero is busy.
    const auto tap = [&] {
        Engine::BtSignal::Named("HeroTap")->Invoke({.Sender = tansy, .Receiver = tansy});
        RunFrames(15);
    };
    const auto said = [] {
        std::vector<std::string> lines;
        for (const Ref<SpeechBubble>& bubble : SpeechBubble::SpawnedBubbles())
            lines.push_back(bubble->MessageText->GetText());
        return lines;
    };
    std::vector<std::string> phrases;
    // The hero may say any one of these four, hero.tansy.tap.1 to hero.tansy.tap.4, so the test
    // checks for membership and not for a fixed line.
    for (int variant = 1; variant <= 4; ++variant)
        phrases.push_back(Resolve<ILocalizationService>()->Localize(fmt::format("hero.tansy.tap.{}", variant), false));

    agent->SetAIActivity(true);
    // The hero must be walking first, or the check that the tap stops the stroll would prove
    // nothing.
    RunUntil([&] { return animator->GetBool("IsWalking"); }, 5);
    tap();
    EXPECT_FALSE(animator->GetBool("IsWalking")) << "the stroll stops at once";
    EXPECT_EQ(animator->CurrentState().Name, "Happy");
    // An ASSERT, since front() on the next line needs a bubble to be there.
    ASSERT_EQ(said().size(), 1u);
    EXPECT_THAT(phrases, testing::Contains(said().front()));
    // The first bubble must be gone, so that an empty list after the second tap means that nothing
    // new was said.
    RunSeconds(3);
    EXPECT_THAT(said(), IsEmpty());

    // A tap on the hero goes through the same invoker as a room object's, which for a busy hero only logs that it is
    // busy. Held by an interaction, here a stroll marked busy, a signal that reaches the tree all the same changes
    // nothing.
    const Ref<TapSignalInvoker> invoker = tansy->GetComponent<TapSignalInvoker>();
    ASSERT_TRUE(invoker);
    EXPECT_EQ(invoker->Hero, HeroType::Tansy);
    EXPECT_EQ(invoker->Signal, "HeroTap");
    // Busy is set once the hero walks again, so a stroll that goes on after the tap shows that the
    // tree let the signal pass.
    RunUntil([&] { return animator->GetBool("IsWalking"); }, 20);
    agent->Variables().Set(HeroAgent::IsInInteractionVariable, true);
    tap();
    EXPECT_THAT(said(), IsEmpty());
    EXPECT_TRUE(animator->GetBool("IsWalking"));
    EXPECT_NE(animator->CurrentState().Name, "Happy");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
