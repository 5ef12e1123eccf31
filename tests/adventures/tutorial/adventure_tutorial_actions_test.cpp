// The adventure lessons' actions, each in a small machine over a small level: the objects are found by name, the
// waits listen only while their state lasts, and the hint lasts as long as its state.
#include "adventures/tutorial/adventure_tutorial_actions.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "adventures/dynamite/dynamite_tool.h"
#include "adventures/hints/objective_hint_system.h"
#include "adventures/input/character_input_processor.h"
#include "adventures/items/item_converter_appraiser.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "adventures/screen/hint_screen.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "model/adventures/adventures_data.h"
#include "runtime/data/json.h"
#include "support/adventure_level_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The Bridge quest has a single objective, tied to the Gate of the tree below, so the quest wait
// has a quest to find by its Id and the quest hint has an objective to show.
constexpr char Adventures[] = R"({"Adventures": [{"Id": "Brook", "Quests": [
    {"Id": "Bridge", "Objectives": [{"Id": "cross", "Condition": [
        {"$Type": "AdventureUnlockObjectRestrictionDef", "Id": "Gate"}]}]}]}]})";

// Stuck differs from the other switches by its Usable flag, which lets the name check tell an
// object that is missing from one that is there but cannot be used. The tree holds no character,
// so the hint for the Gate logs a path error that its test expects.
constexpr char LevelTree[] = R"({"name": "Brook", "AdventureLevel": {}, "children": [
    {"name": "Lever", "position": [-4, 0, 0], "LevelSwitch": {}},
    {"name": "Stuck", "LevelSwitch": {"Usable": false}},
    {"name": "Gate", "position": [6, 0, 2], "LevelSwitch": {}},
    {"name": "Rock", "position": [3, 0, 3], "DestructableObstacle": {"energyCost": 1}}]})";

/// A machine that waits in "Wait" with the action, goes to "Done" on "Met" or "Yes", to "No" on "No", and to "Aside"
/// on "Skip". "Aside" would also take "Met", to "Wrong", so that an event sent after its state was left shows.
std::string Machine(std::string_view action) {
    // The text is a format string, so the JSON's own braces are doubled and the single {} takes
    // the action. The action's braces stay single, because fmt does not scan an inserted argument
    // again.
    return fmt::format(R"({{"StateMachineAutoInjector": {{}}, "StateMachine": {{"States": {{
        "Wait": {{"Actions": [{}], "Transitions": {{"Met": "Done", "Yes": "Done", "No": "No", "Skip": "Aside"}}}},
        "Done": {{}}, "No": {{}}, "Aside": {{"Transitions": {{"Met": "Wrong"}}}}, "Wrong": {{}}}}}}}})",
                       action);
}

class AdventureTutorialActionsTest : public AdventureLevelTest {
protected:
    AdventureTutorialActionsTest() : AdventureLevelTest(Adventures, LevelTree) {}
    // This body runs before the base class's destructor, so the machines are destroyed, and a
    // frame is run, while the rest of the fixture still stands.
    ~AdventureTutorialActionsTest() override {
        for (const Ref<SceneObject>& machine : _machines)
            machine->Destroy();
        RunFrames(1);
    }

    /// The machine runs in the level's container while there is a level, as a lesson of the level does.
    Ref<StateMachine> Start(std::string_view action) {
        const Ref<SceneObject> node = New<Template>("Test", Json::Parse(Machine(action)))->Instantiate(nullptr, Level);
        // Kept for the destructor, since the callers hold the machine's component and not its
        // node.
        _machines.push_back(node);
        // The frame lets the machine enter Wait and take an event that its action sends at once.
        // Callers can therefore read the state right after Start: a wait that is already met shows
        // Done, not Wait.
        RunFrames(1);
        return node->GetComponent<StateMachine>();
    }
    Ref<LevelSwitch> Switch(const std::string& name) const { return Object(name)->GetComponent<LevelSwitch>(); }
    Ref<HintScreen> ShownScreen() const {
        // The window manager may still hand out a screen that is already destroyed, so one in that
        // state counts as not shown.
        const Ref<HintScreen> screen = Level->Resolve<WindowManager>()->GetWindow<HintScreen>();
        return screen && !screen->IsDestroyed() ? screen : nullptr;
    }
    static void Touch() {
        // Both phases are posted at one point before a frame runs, which makes a tap without a
        // drag. The caller has to run frames afterwards for the game to take it in.
        Input::PostTouch(1, TouchPhase::Began, {540, 960});
        Input::PostTouch(1, TouchPhase::Ended, {540, 960});
    }

private:
    std::vector<Ref<SceneObject>> _machines;
};

TEST_F(AdventureTutorialActionsTest, TheCheckFindsAnUsableObjectByItsExactName) {
    // Each call starts a machine of its own, so one answer cannot colour the next. Yes leads to
    // Done and No to the state No; a machine still in Wait would mean that the check sent neither.
    const auto check = [this](const std::string& name) {
        return Start(R"({"$Type": "CheckAdventureObjectExistsAction", "ObjectName": ")" + name +
                     R"(", "OnExists": "Yes", "OnNotExists": "No"})")
            ->ActiveStateName();
    };
    EXPECT_EQ(check("Gate"), "Done");
    EXPECT_EQ(check("Stuck"), "No") << "not interactable";
    EXPECT_EQ(check("Nowhere"), "No");
    // The names differ by one capital letter, so a search that ignored case would give Done here.
    EXPECT_EQ(check("gate"), "No");
}

TEST_F(AdventureTutorialActionsTest, ObjectWaitsListenOnlyWhileTheirStateLasts) {
    const Ref<StateMachine> click =
        Start(R"({"$Type": "WaitAdventureObjectClickAction", "ObjectName": "Lever", "FinishEvent": "Met"})");
    // Two near misses: the right kind of use on the wrong object, then the right object used
    // without a tap. Either would end the wait if the action matched too loosely.
    Switch("Gate")->OnClick();
    Switch("Lever")->Interact();
    RunFrames(1);
    EXPECT_EQ(click->ActiveStateName(), "Wait") << "another object, and a use is no tap";
    Switch("Lever")->OnClick();
    RunFrames(1);
    EXPECT_EQ(click->ActiveStateName(), "Done");

    const Ref<StateMachine> used =
        Start(R"({"$Type": "WaitAdventureObjectInterractionAction", "ObjectName": "Gate", "FinishEvent": "Met"})");
    // The state is left, and a frame run, before the gate is used. A listener that outlived its
    // state would send Met and bring the machine to Wrong.
    used->SendEvent("Skip");
    RunFrames(1);
    Switch("Gate")->Interact();
    RunFrames(1);
    EXPECT_EQ(used->ActiveStateName(), "Aside") << "left before the use";

    // The counterpart of the machine above: the same action, still in its state, does hear the
    // gate, so the result before came from leaving the state and not from a deaf wait.
    const Ref<StateMachine> again =
        Start(R"({"$Type": "WaitAdventureObjectInterractionAction", "ObjectName": "Gate", "FinishEvent": "Met"})");
    Switch("Gate")->Interact();
    RunFrames(1);
    EXPECT_EQ(again->ActiveStateName(), "Done");
}

TEST_F(AdventureTutorialActionsTest, AQuestWaitFinishesOnceTheQuestIsCompletedOrAtOnceWhenItIs) {
    const Ref<AdventureQuestData> bridge = Adventure->FindQuest("Bridge");
    ASSERT_TRUE(bridge);
    const Ref<StateMachine> wait =
        Start(R"({"$Type": "WaitQuestCompletionAction", "QuestId": "Bridge", "FinishEvent": "Met"})");
    // A change of state that is not the completion, to show that the wait looks at the new state
    // and does not finish on the change alone.
    bridge->SetState(AdventureQuestState::Pending);
    RunFrames(1);
    EXPECT_EQ(wait->ActiveStateName(), "Wait");
    bridge->SetState(AdventureQuestState::Completed);
    RunFrames(1);
    EXPECT_EQ(wait->ActiveStateName(), "Done");
    // The quest is completed before this machine starts and no further change follows, so the
    // action has to look at the quest's state as it begins.
    EXPECT_EQ(Start(R"({"$Type": "WaitQuestCompletionAction", "QuestId": "Bridge", "FinishEvent": "Met"})")
                  ->ActiveStateName(),
              "Done");
}

TEST_F(AdventureTutorialActionsTest, TheConverterWaitFinishesOnceTheConverterIsIdle) {
    const Ref<ItemConverterAppraiser> appraiser = Level->Resolve<ItemConverterAppraiser>();
    EXPECT_EQ(Start(R"({"$Type": "WaitForConverterAnimated", "FinishEvent": "Met"})")->ActiveStateName(), "Done");
    // The flag is set by hand in place of a running conversion. The machine started before it saw
    // an idle converter and was done at once; this one has to wait for the flag to fall.
    appraiser->IsAnimatingProperty->SetValue(true);
    const Ref<StateMachine> wait = Start(R"({"$Type": "WaitForConverterAnimated", "FinishEvent": "Met"})");
    EXPECT_EQ(wait->ActiveStateName(), "Wait");
    appraiser->IsAnimatingProperty->SetValue(false);
    RunFrames(1);
    EXPECT_EQ(wait->ActiveStateName(), "Done");
}

TEST_F(AdventureTutorialActionsTest, ALessonsHintHoldsAgainstTouchesAndEndsWithItsState) {
    const Ref<ObjectiveHintSystem> hints = Level->Resolve<ObjectiveHintSystem>();
    const Ref<StateMachine> hint = Start(R"({"$Type": "HintInteractionObjectAction", "ObjectName": "Gate",
        "Focus": false, "ShowPointer": true, "LockCancel": true})");
    // The matcher takes exactly one error, so a second one, or one with other words, fails here.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Path is null"))) << "a level without a character";
    RunFrames(2);
    ASSERT_TRUE(ShownScreen());
    EXPECT_TRUE(hints->LockCancel);
    Touch();
    RunFrames(3);
    EXPECT_TRUE(ShownScreen()) << "touches do not end it";
    hint->SendEvent("Skip");
    // The screen is given a second to go after its state is left, where the touches above had a
    // few frames.
    RunSeconds(1);
    EXPECT_FALSE(ShownScreen());
    EXPECT_FALSE(hints->LockCancel);

    // The first objective of the first quest, as its hint button would.
    Start(R"({"$Type": "AdventureHintQuestAction"})");
    // Takes out the errors logged so far without checking them, as this part is about the screen
    // alone.
    TakeErrors();
    RunFrames(2);
    EXPECT_TRUE(ShownScreen());
    Touch();
    RunFrames(3);
    EXPECT_FALSE(ShownScreen()) << "a quest's hint ends with a touch";
}

TEST_F(AdventureTutorialActionsTest, TheDynamiteTakesTheLessonsTargetWhileItsStateLastsAndWaitsForItsPlacing) {
    const Ref<DynamiteTool> tool = Level->Resolve<DynamiteTool>();
    // Set beforehand so that the action's reset shows: with the flag false from the start, the
    // check below would pass even if the action left it alone.
    tool->SetIsPlacedCorrectly(true);
    const Ref<StateMachine> target = Start(R"({"$Type": "SetDynamiteTargetAction", "DestructableObjectName": "Rock"})");
    EXPECT_EQ(tool->TutorialTarget(), Object("Rock")->GetComponent<DestructableObstacle>());
    EXPECT_FALSE(tool->IsPlacedCorrectly()) << "placed anew for the lesson";

    // A second machine runs beside the first, which stays in Wait and so keeps the Rock as the
    // target until its Skip below.
    const Ref<StateMachine> wait = Start(R"({"$Type": "WaitDynamiteCorrectPlacementAction", "FinishEvent": "Met"})");
    EXPECT_EQ(wait->ActiveStateName(), "Wait");
    tool->SetIsPlacedCorrectly(true);
    RunFrames(1);
    EXPECT_EQ(wait->ActiveStateName(), "Done");

    target->SendEvent("Skip");
    RunFrames(1);
    EXPECT_FALSE(tool->TutorialTarget());
}

TEST_F(AdventureTutorialActionsTest, AFilterLetsTheCharacterUseOnlyTheObjectsItsPatternFindsWhileItsStateLasts) {
    const Ref<CharacterInputProcessor> input = Level->Resolve<CharacterInputProcessor>();
    const Ref<ObjectiveHintSystem> hints = Level->Resolve<ObjectiveHintSystem>();
    // The pattern is anchored at the start but not at the end: ^Ga is found in Gate though it
    // covers two of its four letters, and is not found in Lever.
    const Ref<StateMachine> filter =
        Start(R"({"$Type": "SetCharacterInteractionFilterAction", "Regexp": "^Ga", "LockCancel": true})");
    // One LockCancel in the action sets the flag on both the input and the hints, and leaving the
    // state has to clear both.
    EXPECT_TRUE(input->LockCancel && hints->LockCancel);
    input->ProcessInteractableObject(Switch("Lever"));
    input->ProcessInteractableObject(Switch("Gate"));
    EXPECT_FALSE(Switch("Lever")->IsOn) << "a name the pattern does not find";
    EXPECT_TRUE(Switch("Gate")->IsOn) << "the pattern finds the start of the name";

    filter->SendEvent("Skip");
    RunFrames(1);
    EXPECT_FALSE(input->LockCancel || hints->LockCancel);
    // The same call that the filter turned away above, so the difference comes from leaving the
    // state.
    input->ProcessInteractableObject(Switch("Lever"));
    EXPECT_TRUE(Switch("Lever")->IsOn) << "no filter once the state is left";
}

TEST_F(AdventureTutorialActionsTest, WithoutALevelNoObjectIsFound) {
    // The level goes before the machines start, so they run outside a level's container and the
    // actions have no level to search.
    TearDownLevel();
    const Ref<StateMachine> check = Start(
        R"({"$Type": "CheckAdventureObjectExistsAction", "ObjectName": "Gate", "OnExists": "Yes", "OnNotExists": "No"})");
    EXPECT_EQ(check->ActiveStateName(), "No");
    const Ref<StateMachine> hint = Start(R"({"$Type": "HintInteractionObjectAction", "ObjectName": "Gate"})");
    // The action was given no event to send, so staying in Wait shows that it started and did
    // nothing.
    EXPECT_EQ(hint->ActiveStateName(), "Wait") << "nothing to do, and no hint system to ask";
}

} // namespace
} // namespace TansyBrook
