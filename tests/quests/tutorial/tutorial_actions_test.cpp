/*
 * Builds small state machines from JSON text and lets frames pass, to see what the tutorial
 * actions do to the input, the buttons, the sent events and the machine's own state. Lesson
 * creates the scene object that holds a machine, while AddButton registers fakes with the element
 * manager, which the actions search by id or regular expression. A machine starts on a later
 * frame, so a test puts its data and buttons in place first, then runs frames and reads the active
 * state's name. Errors and sent events pile up until a Take call empties them, so each check sees
 * what came since the last one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/config_deserializer.h"
#include "drive/pointer.h"
#include "engine/graphs/state_machine.h"
#include "engine/scene/scene_object.h"
#include "model/quests/quests_data.h"
#include "support/model_test.h"
#include "support/pictures.h"
#include "support/sent_events.h"
#include "ui/buttons/bounce_button.h"
#include "ui/elements/element_manager.h"
#include "ui/input/input_service.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A button as the tutorials see one: a click does nothing while it is locked, as the real one's binding is off then.
class FakeButton final : public CountedLockable, public IElement, public IClickable, public ITransformProvider {
public:
    // The node may be left null: tests of locks and clicks need none, while a bounce has to find
    // something to scale.
    explicit FakeButton(std::string id, Ref<SceneObject> node = nullptr) : _id(std::move(id)), _node(node) {}

    std::string Id() const override { return _id; }
    // The bool adds 1 when unlocked and 0 when locked, so a click on a locked button leaves the
    // count as it was.
    void Click() override { Clicks += !IsLocked(); }
    Ref<SceneObject> Transform() const override { return _node; }

    int Clicks = 0;

private:
    // Nothing to react to: Click asks IsLocked at the moment it is called.
    void OnLockChanged(bool) override {}

    std::string _id;
    // Weak, so that a registered button doesn't keep its node alive after the scene has dropped
    // it.
    Weak<SceneObject> _node;
};

// An element that can be found by id but has no IClickable, for the case where the lookup succeeds
// and the click can't.
class PlainElement final : public IElement {
public:
    explicit PlainElement(std::string id) : _id(std::move(id)) {}
    std::string Id() const override { return _id; }

private:
    std::string _id;
};

class TutorialActionsTest : public ModelTest {
protected:
    /// A lesson's machine of these states; it starts on the next frame.
    static Ref<StateMachine> Lesson(std::string_view states, std::string_view variables = "{}") {
        // The doubled braces are fmt's escapes for single ones. The states and variables go in as
        // arguments, so their own braces are plain JSON here; a caller that formats them first has
        // to double its own.
        return Instantiate(fmt::format(R"({{"name": "Lesson", "StateMachine": {{"States": {}, "Variables": {}}}}})",
                                       states, variables))
            ->GetComponent<StateMachine>();
    }
    static Ref<ElementManager> Elements() { return Resolve<ElementManager>(); }
    static Ref<IInputService> Input() { return Resolve<IInputService>(); }

    // Registers the button and also keeps a reference in _buttons, so it lives as long as the test
    // even if the caller ignores the result.
    Ref<FakeButton> AddButton(const std::string& id, const Ref<SceneObject>& node = nullptr) {
        const Ref<FakeButton> button = New<FakeButton>(id, node);
        Elements()->RegisterElement(button);
        _buttons.push_back(button);
        return button;
    }

    /// Whether the back key reaches a listener.
    bool BackKeyGoesThrough() {
        // The flag is read straight after the key press, with no frame in between, so a listener
        // has to be called inside PressKey to count. The owner is destroyed before returning
        // because the callback refers to this local variable.
        bool seen = false;
        const auto owner = SceneObject::Create("Listener");
        Input()->SubscribeOnKeyPress(KeyCode::Escape, owner, [&seen] {
            seen = true;
            return KeyPressResult::Processed;
        });
        Pointer::PressKey(KeyCode::Escape);
        owner->DestroyNow();
        return seen;
    }

    std::vector<Ref<FakeButton>> _buttons;
};

// Each check takes one of its two ways out; the A/B checks also tell a decided test that left the player out from
// one of its groups, and the picture checks count the pictures done as well as those being painted.
TEST_F(TutorialActionsTest, EachCheckSendsOneOfItsTwoEvents) {
    // Three situations for the A/B checks: "Onboarding" has group 2, "Left" is decided but without
    // a group, and "Unknown" is never set at all.
    Resolve<AbTestsData>()->SetGroupIdx("Onboarding", 2);
    Resolve<AbTestsData>()->SetGroupIdx("Left", AbTestsData::NoGroup);
    for (int idx = 0; const char* id : {"a", "b", "c"})
        Resolve<LevelsData>()->Add(++idx, TestPictures::Def(id, "Starter", 4), TestPictures::File({2, 2}));
    Resolve<LevelsCollectionData>()->Reset();
    // Two pictures get the source "Tutorial" and the third keeps what it had. Only b moves to the
    // completed collection, so a check that counted just one of the two kinds would find 1 picture
    // instead of 2.
    Resolve<LevelsData>()->GetLevel("a")->RewardContext = "Tutorial";
    Resolve<LevelsData>()->GetLevel("b")->RewardContext = "Tutorial";
    Resolve<ILevelsCollectionController>()->MoveLevelToCompletedCollection(Resolve<LevelsData>()->GetLevel("b"));
    Resolve<QuestsData>()->CompletedQuests.Add("quest_1");
    AddButton("MainScreen/PlayButton");

    struct Case {
        std::string Action;
        std::string Expected;
    };
    // Gives the members of an action without the braces around them; the loop below adds those.
    // fmt prints the bool as true or false, which is valid JSON as it stands.
    const auto ab = [](const char* test, int index, bool passIfNone) {
        return fmt::format(R"("$Type": "CheckABTestGroupIndexAction", "ABTestId": "{}", "GroupIndex": {},
            "PassIfNoGroupIdx": {}, "IsInGroupEvent": "Yes", "IsNotInGroupEvent": "No")",
                           test, index, passIfNone);
    };
    const auto condition = [](const char* test, int index) {
        return fmt::format(R"("$Type": "AbGroupCondition", "AbTestId": "{}", "AbGroupIdx": {},
            "HaveGroupEvent": "Yes", "DoNotHaveGroupEvent": "No")",
                           test, index);
    };
    const auto have = [](const char* source) {
        return fmt::format(R"("$Type": "CheckHaveColoringsFromSourceAction", "ColoringSource": "{}",
            "OnTrue": "Yes", "OnFalse": "No")",
                           source);
    };
    const auto more = [](const char* source, int count) {
        return fmt::format(R"("$Type": "CheckColoringsFromSourceCountGreaterThanAction", "ColoringSource": "{}",
            "Count": {}, "OnTrue": "Yes", "OnFalse": "No")",
                           source, count);
    };
    // The pattern goes in without quotes, so a case brings its own: either a JSON string or an
    // object that names a variable of the machine.
    const auto element = [](const char* regexp) {
        return fmt::format(R"("$Type": "CheckIfElementCreatedAction", "Regexp": {},
            "ElementCreatedEvent": "Yes", "ElementNotCreatedEvent": "No")",
                           regexp);
    };
    const auto quest = [](const char* id) {
        return fmt::format(R"("$Type": "CheckIfQuestCompletedAction", "QuestId": "{}",
            "QuestCompletedEvent": "Yes", "QuestNotCompletedEvent": "No")",
                           id);
    };
    // PassIfNoGroupIdx matters just where there is no group: "Onboarding" with index 1 says No in
    // spite of it, as the player is in group 2. "Left" says No even for index -1 unless the flag
    // is set. The source is compared without regard to case, as "tutorial" finds "Tutorial". The
    // count check is strict: with 2 pictures, 2 > 1 says Yes and 2 > 2 says No.
    for (const Case& c : {
             Case{ab("Onboarding", 2, false), "Yes"},
             Case{ab("Onboarding", 1, true), "No"},
             Case{ab("Unknown", 0, false), "No"},
             Case{ab("Unknown", 0, true), "Yes"},
             Case{ab("Left", -1, false), "No"},
             Case{ab("Left", 0, true), "Yes"},
             Case{condition("Onboarding", 2), "Yes"},
             Case{condition("Onboarding", 0), "No"},
             Case{condition("Unknown", 0), "No"},
             Case{have("tutorial"), "Yes"},
             Case{have("Shop"), "No"},
             Case{more("Tutorial", 1), "Yes"},
             Case{more("Tutorial", 2), "No"},
             Case{element(R"("^MainScreen/")"), "Yes"},
             Case{element(R"("QuestsButton")"), "No"},
             Case{element(R"({"Variable": "Pattern"})"), "Yes"},
             Case{quest("quest_1"), "Yes"},
             Case{quest("quest_2"), "No"},
         }) {
        // Each event leads to a state of the same name, so the active state tells which event was
        // sent; a check that sent neither would leave the machine in "Check". Pattern is given to
        // all cases, though just one refers to it.
        const Ref<StateMachine> fsm = Lesson(fmt::format(R"({{"Check": {{"Actions": [{{{}}}],
            "Transitions": {{"Yes": "Yes", "No": "No"}}}}, "Yes": {{}}, "No": {{}}}})",
                                                         c.Action),
                                             R"({"Pattern": "PlayButton$"})");
        RunFrames();
        EXPECT_EQ(fsm->ActiveStateName(), c.Expected) << c.Action;
        // Destroyed at once, so that no machine of an earlier case is still running during the
        // next.
        fsm->Node()->DestroyNow();
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A lesson locks the input and the back key as it points at something and gives them back in a later state; however
// it stops in between (cancelled, ended or destroyed), what it still holds is given back, and nothing twice.
TEST_F(TutorialActionsTest, InputAndElementLocksAreGivenBackOnEveryWayOut) {
    // The json delimiter is needed because the regular expression ends in a bracket and a quote,
    // which would close a plain raw string. "Point" has no FINISHED transition, so the machine
    // stays there, holding all its locks, until the test sends "Next".
    const std::string states = R"json({
        "Lock": {"Actions": [{"$Type": "LockInputSystemAction", "Locked": true},
                             {"$Type": "LockInputKeyAction", "Key": "Escape", "Locked": true}],
                 "Transitions": {"FINISHED": "Point"}},
        "Point": {"Actions": [{"$Type": "LockElementsAction", "Regexp": "^MainScreen/(Play|Shop)"}],
                  "Transitions": {"Next": "Unlock"}},
        "Unlock": {"Actions": [{"$Type": "LockInputSystemAction", "Locked": false},
                               {"$Type": "LockInputKeyAction", "Key": "Escape", "Locked": false}],
                   "Transitions": {"FINISHED": "Done"}},
        "Done": {}})json";
    const Ref<FakeButton> play = AddButton("MainScreen/PlayButton");
    // Its id doesn't match the expression, so it shows that the lock is limited to the matching
    // elements.
    const Ref<FakeButton> quests = AddButton("MainScreen/QuestsButton");

    enum class Way { Through, Destroyed, Disabled };
    for (const Way way : {Way::Through, Way::Destroyed, Way::Disabled}) {
        const Ref<StateMachine> fsm = Lesson(states);
        // Weak, because one of the ways destroys the node and the cleanup at the end of the round
        // must be able to tell.
        const Weak<SceneObject> node = fsm->Node();
        RunFrames();
        ASSERT_EQ(fsm->ActiveStateName(), "Point");
        EXPECT_TRUE(Input()->IsLocked());
        // The lock on the whole input would hide the one on the key, so it is lifted for this
        // check. It has to be put back afterwards: the lesson still counts on releasing it, and a
        // release without a lock is an error.
        Input()->SetLocked(false);
        EXPECT_FALSE(BackKeyGoesThrough()) << "the back key stays locked on its own";
        Input()->SetLocked(true);
        EXPECT_TRUE(play->IsLocked());
        EXPECT_FALSE(quests->IsLocked());
        // Registered when the state has already been entered, so the action can't have met it in
        // its first search.
        const Ref<FakeButton> later = AddButton("MainScreen/Shop");
        EXPECT_TRUE(later->IsLocked()) << "also what appears meanwhile";

        if (way == Way::Through) {
            // The machine passes through "Unlock" to "Done" within this call, with no frame run.
            // Disabling it afterwards checks that locks already given back aren't released a
            // second time.
            fsm->SendEvent("Next");
            EXPECT_EQ(fsm->ActiveStateName(), "Done");
            fsm->SetEnabled(false);
        } else if (way == Way::Destroyed) {
            fsm->Node()->Destroy();
            // Destroy, unlike DestroyNow, is given frames to take effect before the locks are
            // looked at.
            RunFrames();
        } else {
            fsm->SetEnabled(false);
        }
        EXPECT_FALSE(Input()->IsLocked()) << static_cast<int>(way);
        EXPECT_TRUE(BackKeyGoesThrough()) << static_cast<int>(way);
        EXPECT_FALSE(play->IsLocked());
        EXPECT_FALSE(later->IsLocked());
        // An unlock with nothing to release throws, so this shows that the count is back at zero
        // after the lesson's own pair and the test's pair above.
        EXPECT_THROW(Input()->SetLocked(false), std::logic_error) << "given back once only";
        EXPECT_THAT(TakeErrors(), IsEmpty());
        // Empty by now if the lesson was destroyed; the other two ways leave a disabled machine to
        // clear away.
        if (node)
            Ref<SceneObject>(node)->DestroyNow();
        // Every round adds a button with this same id, so the old one must go first; otherwise the
        // next round would have it registered before its lesson starts.
        Elements()->UnregisterElement(later);
    }
}

// An unlock that nobody's lock stands behind is logged, and the lesson goes on.
TEST_F(TutorialActionsTest, AnUnlockWithoutALockIsLoggedAndTheLessonGoesOn) {
    const Ref<StateMachine> fsm = Lesson(R"({
        "Unlock": {"Actions": [{"$Type": "LockInputSystemAction", "Locked": false}], "Transitions": {"FINISHED": "Done"}},
        "Done": {}})");
    RunFrames();
    // Called directly, such an unlock throws; made by an action it ends up in the log, and the
    // state still finishes.
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("анлоков")));
    // The failed unlock must not leave a debt: had the count gone to -1, this lock would bring it
    // to 0 and the input would stay open.
    Input()->SetLocked(true);
    EXPECT_TRUE(Input()->IsLocked());
    Input()->SetLocked(false);
}

// A click goes to the element of exactly that id; a locked one takes no effect from it, but the lesson goes on. A
// missing or unclickable element is logged and holds the state.
TEST_F(TutorialActionsTest, ClickElementClicksByExactIdAndFinishesEvenOnALockedButton) {
    const Ref<FakeButton> play = AddButton("MainScreen/PlayButton");
    // Its id starts with the whole id of the other button, so a match by prefix or by pattern
    // could click it too.
    const Ref<FakeButton> playAlso = AddButton("MainScreen/PlayButton2");
    // Runs a fresh lesson and returns where it stopped: "Done" if the action finished, "Click" if
    // it held the state. The name is copied before the node is destroyed, as the machine goes with
    // it.
    const auto click = [&](const std::string& id) {
        const Ref<StateMachine> fsm = Lesson(fmt::format(R"({{
            "Click": {{"Actions": [{{"$Type": "ClickElementAction", "ElementId": "{}"}}],
                      "Transitions": {{"FINISHED": "Done"}}}}, "Done": {{}}}})",
                                                         id));
        RunFrames();
        const std::string state = fsm->ActiveStateName();
        fsm->Node()->DestroyNow();
        return state;
    };
    EXPECT_EQ(click("MainScreen/PlayButton"), "Done");
    EXPECT_EQ(play->Clicks, 1);
    EXPECT_EQ(playAlso->Clicks, 0);

    play->SetLocked(true);
    // The state finishes although the click changed nothing: the count stays at 1 from the call
    // before.
    EXPECT_EQ(click("MainScreen/PlayButton"), "Done");
    EXPECT_EQ(play->Clicks, 1);
    play->SetLocked(false);

    // This is the beginning of both registered ids and equal to neither, so nothing is found.
    EXPECT_EQ(click("MainScreen/Play"), "Click");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find element with id 'MainScreen/Play'")));

    // Found by its id this time, so the error is a different one: it speaks of a clickable
    // element.
    Elements()->RegisterElement(New<PlainElement>("MainScreen/Title"));
    EXPECT_EQ(click("MainScreen/Title"), "Click");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find clickable element with id 'MainScreen/Title'")));
}

// The matching buttons bounce once as the state is entered, a locked one too, and those that come while it lasts.
TEST_F(TutorialActionsTest, MatchingButtonsBounceOnce) {
    // A node counts as bouncing while its x scale is under 0.99. The small gap below 1 keeps
    // rounding at rest from being taken for a bounce.
    const auto bounces = [](const Ref<SceneObject>& node) { return node->LocalScale().x < 0.99f; };
    // The BounceButton sits on a child, while the element is registered with the parent node, so
    // the action has to look below the element's own node.
    const Ref<SceneObject> play =
        Instantiate(R"({"name": "Play", "children": [{"name": "Icon", "BounceButton": {}}]})");
    const Ref<SceneObject> other = Instantiate(R"({"name": "Other", "BounceButton": {}})");
    AddButton("MainScreen/PlayButton", play)->SetLocked(true);
    // "MainScreen/Other" has a BounceButton as well but doesn't end in "Button", so the pattern
    // alone keeps it still.
    AddButton("MainScreen/Other", other);
    const Ref<StateMachine> fsm =
        Lesson(R"({"Bounce": {"Actions": [{"$Type": "PlayBounceButtonOnceAction", "Regexp": "Button$"}]}})");
    RunFrames();
    // Appears after the frames in which the state was entered, so its bounce has to come from its
    // registration.
    const Ref<SceneObject> later = Instantiate(R"({"name": "Later", "BounceButton": {}})");
    AddButton("Shop/BuyButton", later);
    // Short enough to fall in the middle of a bounce; the full second further down is long enough
    // for it to end.
    RunSeconds(0.1);
    EXPECT_TRUE(bounces(play->Find("Icon")));
    EXPECT_TRUE(bounces(later));
    EXPECT_FALSE(bounces(other));
    // The state has no way out and is still active after this second, so an icon back at rest
    // shows that staying in the state doesn't keep it bouncing.
    RunSeconds(1);
    EXPECT_FALSE(bounces(play->Find("Icon"))) << "once";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A step is reported as its state is left, also when another action's event leads out, or as it is entered when asked;
// the cancel still reports the steps of the state it leaves.
TEST_F(TutorialActionsTest, ReportsGoOutAsTheirStatesAreLeftOrEntered) {
    // "Welcome" holds one report of each kind: "welcome_done" waits for the exit, as SendOnExit
    // isn't given, and "welcome" goes out on entry. The delayed "Next" keeps the two apart, so the
    // test can look at the state while it lasts.
    const Ref<StateMachine> fsm = Lesson(R"({
        "Welcome": {"Actions": [
            {"$Type": "SendTutorialStepEventAction", "Tutorial": "Coloring", "Step": "welcome_done"},
            {"$Type": "SendTutorialStepEventAction", "Step": "welcome", "SendOnExit": false},
            {"$Type": "SendEventAction", "Event": "Next", "Delay": 0.5}],
            "Transitions": {"Next": "End"}},
        "End": {"Actions": [
            {"$Type": "SendTutorialCompletedEventAction", "Tutorial": "Coloring", "SendOnExit": false},
            {"$Type": "SendFunnelEventAction", "FunnelId": "foggy_ravine", "StepIdx": 1000, "Context": "Coloring"},
            {"$Type": "SendTutorialStepEventAction", "Tutorial": "Coloring", "Step": "end"}]}})");
    // Drops what was sent before the lesson's first frame, so the lists below hold its reports
    // alone.
    TakeSentEvents();
    RunFrames();
    // An action that names no tutorial reports it as "none".
    EXPECT_THAT(TakeSentEvents(), ElementsAre("TutorialStep step_id=welcome tutorial_id=none"));
    // Runs past the delay of 0.5 seconds. The exit report of "Welcome" must come before the entry
    // report of "End".
    RunSeconds(0.6);
    EXPECT_EQ(fsm->ActiveStateName(), "End");
    EXPECT_THAT(TakeSentEvents(), ElementsAre("TutorialStep step_id=welcome_done tutorial_id=Coloring",
                                              "TutorialCompleted tutorial_id=Coloring"));
    // Destroying the machine counts as leaving "End": its two exit reports go out in the order
    // they are listed, and the completion, already sent on entry, isn't repeated.
    fsm->Node()->Destroy();
    RunFrames();
    EXPECT_THAT(TakeSentEvents(),
                ElementsAre("Funnel funnel_id=foggy_ravine index=1000 step_id=adventure_intro_started context=Coloring",
                            "TutorialStep step_id=end tutorial_id=Coloring"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
