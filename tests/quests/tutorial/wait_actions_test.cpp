/*
 * Checks the tutorial wait actions one by one, each placed in a tiny state machine built from JSON
 * and judged by the name of the state the machine ends up in. Start builds the machine from
 * Machine's text, runs one frame so that the wait can begin, and returns it; the test then sends
 * touches, registers elements, paints cells or moves the clock, and reads the state again. The
 * number of frames run before a check is part of what is tested, so adding or removing one can
 * change what a test proves. Start destroys the previous graph, so a test works with one machine
 * at a time.
 */
#include <fmt/format.h>

#include "drive/pointer.h"
#include "engine/graphs/state_machine.h"
#include "engine/input/input.h"
#include "model/boosters/boosters_data.h"
#include "painting/gameplay/core_gameplay_controller.h"
#include "painting/screen/booster_item.h"
#include "painting/screen/toolbar.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/tools/tool.h"
#include "quests/tutorial/actions/wait_actions.h"
#include "support/painting_test.h"
#include "support/services_test.h"
#include "ui/elements/element.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {
namespace {

// An element with an id and nothing else. It offers neither clicks nor a transform, which the zoom
// test relies on to get its error.
class Door final : public IElement {
public:
    explicit Door(std::string id) : _id(std::move(id)) {}
    std::string Id() const override { return _id; }

private:
    std::string _id;
};

/// A machine that waits in "Wait" with the action, goes to "Done" on "Met", and to "Aside" on "Skip". "Aside" would
/// also take "Met", to "Wrong", so that an event sent after its state was left shows.
std::string Machine(std::string_view action) {
    // The text goes through fmt, so doubled braces come out as single JSON braces, and the lone
    // pair inside "Actions" takes the action. The action's own braces are an argument and need no
    // doubling here.
    return fmt::format(R"({{"StateMachine": {{"States": {{
        "Wait": {{"Actions": [{}], "Transitions": {{"Met": "Done", "Skip": "Aside"}}}},
        "Done": {{}}, "Aside": {{"Transitions": {{"Met": "Wrong"}}}}, "Wrong": {{}}}}}}}})",
                       action);
}

// Adds the machine handling to either base fixture, so input and painting tests share it. The base
// depends on the template parameter, so its members have to be reached through Base::.
template <class Base>
class WaitsTest : public Base {
protected:
    // The frame run here counts in every test: a wait that is met on entry can already show "Done"
    // when this returns. A machine from an earlier call belongs to a destroyed graph, so check it
    // before calling this again.
    Ref<StateMachine> Start(std::string_view action) {
        if (_graph)
            _graph->Destroy();
        _graph = Base::Instantiate(Machine(action));
        Base::RunFrames(1);
        return _graph->GetComponent<StateMachine>();
    }
    void TearDown() override { _graph = nullptr; }

    // The graph of the latest Start, kept so that the next call can destroy it before building
    // another.
    Ref<SceneObject> _graph;
};

using WaitForInputTest = WaitsTest<ServicesTest>;
using WaitForPaintingTest = WaitsTest<PaintingTest>;

TEST_F(WaitForInputTest, AClickCountsOnlyAFingerThatComesDownWhileWaiting) {
    // Finger 1 goes down before the machine exists and stays down, so the wait sees it held but
    // never sees it land.
    Input::PostTouch(1, TouchPhase::Began, {300, 900});
    RunFrames(2);
    const Ref<StateMachine> fsm = Start(R"({"$Type": "WaitForClick", "FinishEvent": "Met"})");
    RunFrames(3);
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
    // A second finger with its own id gives a fresh Began while the first is still held, and that
    // is enough.
    Input::PostTouch(2, TouchPhase::Began, {700, 900});
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Done");

    // The mouse is a press of its own.
    Input::PostTouch(1, TouchPhase::Ended, {300, 900});
    Input::PostTouch(2, TouchPhase::Ended, {700, 900});
    RunFrames(2);
    const Ref<StateMachine> again = Start(R"({"$Type": "WaitForClick", "FinishEvent": "Met"})");
    Pointer::Tap(Vector2(540, 960));
    RunFrames(2);
    EXPECT_EQ(again->ActiveStateName(), "Done");
}

TEST_F(WaitForInputTest, ADelayedClickIgnoresTapsUntilItsTimeHasPassed) {
    const Ref<StateMachine> fsm = Start(R"({"$Type": "WaitForClickDelay", "DelaySec": 2, "FinishEvent": "Met"})");
    Pointer::Tap(Vector2(540, 960));
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
    // Three seconds is past the two-second delay. The first tap came before it and was not
    // remembered, so a new tap is still needed.
    DeviceClock().Advance(3);
    RunFrames(1);
    Pointer::Tap(Vector2(540, 960));
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
}

TEST_F(WaitForInputTest, AnElementThatIsThereAlreadyIsCreatedAtOnce) {
    const Ref<ElementManager> elements = RootContainer().Resolve<ElementManager>();
    const auto door = New<Door>("Kitchen/Door");
    elements->RegisterElement(door);
    const Ref<StateMachine> fsm =
        Start(R"({"$Type": "WaitForElementCreationAction", "Regexp": "Door", "FinishEvent": "Met"})");
    // No frame is run beyond the one inside Start, so the element registered earlier has to be
    // found on entry.
    EXPECT_EQ(fsm->ActiveStateName(), "Done");

    // The door is still registered but does not match "Window", so this wait begins unmet.
    const Ref<StateMachine> later =
        Start(R"({"$Type": "WaitForElementCreationAction", "Regexp": "Window", "FinishEvent": "Met"})");
    EXPECT_EQ(later->ActiveStateName(), "Wait");
    // The pattern may match anywhere in the id, here the end of "Kitchen/Window". The state is
    // read straight after, with no frame between, so the event is sent during the registration
    // itself.
    elements->RegisterElement(New<Door>("Kitchen/Window"));
    EXPECT_EQ(later->ActiveStateName(), "Done");
}

TEST_F(WaitForInputTest, AnElementDestroyedFinishesAFrameLaterUnlessTheStateIsLeft) {
    const Ref<ElementManager> elements = RootContainer().Resolve<ElementManager>();
    // This is a format string too: the doubled braces are literal, and the last placeholder takes
    // a bool, which fmt writes as true or false, both valid JSON.
    static constexpr char destroy[] =
        R"({{"$Type": "WaitForElementDestroyAction", "Regexp": "Door", "FinishEvent": "Met",
             "FinishOnEnterIfNoElements": {}}})";

    // With the flag and no door, at once; without it, the wait is for a door that comes and goes.
    EXPECT_EQ(Start(fmt::format(destroy, true))->ActiveStateName(), "Done");
    const Ref<StateMachine> fsm = Start(fmt::format(destroy, false));
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
    const auto door = New<Door>("Door");
    elements->RegisterElement(door);
    elements->UnregisterElement(door);
    // The door has come and gone within one frame, yet the state holds, because the finish is put
    // off to a later frame.
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Done");

    // Gone, then the state left before the late finish: no event follows. Leaving with the door still there reports
    // it removed, and that late finish sends nothing either.
    for (const bool goneFirst : {true, false}) {
        // The door must be back before Start: the flag is true here, and with no door the wait
        // would end on entry, leaving nothing to skip.
        elements->RegisterElement(door);
        const Ref<StateMachine> left = Start(fmt::format(destroy, true));
        if (goneFirst)
            elements->UnregisterElement(door);
        // "Aside" turns a late "Met" into "Wrong", so still being in "Aside" after three frames
        // shows that none was sent.
        left->SendEvent("Skip");
        RunFrames(3);
        EXPECT_EQ(left->ActiveStateName(), "Aside") << goneFirst;
        if (!goneFirst)
            elements->UnregisterElement(door);
    }
}

TEST_F(WaitForInputTest, AClickOnAMatchingElementWhileWaiting) {
    const Ref<ElementManager> elements = RootContainer().Resolve<ElementManager>();
    // Clickable by code alone: Click raises OnClick directly, so no touch or screen position is
    // involved.
    class Button final : public IElement, public IClickable {
    public:
        std::string Id() const override { return "Play"; }
        void Click() override { OnClick.Raise(); }
    };
    const auto button = New<Button>();
    elements->RegisterElement(button);
    const Ref<StateMachine> fsm =
        Start(R"({"$Type": "WaitForElementClickAction", "Regexp": "^Play$", "FinishEvent": "Met"})");
    // Leaves the wait before the click. If the action still listened to the button, its "Met"
    // would carry the machine from "Aside" to "Wrong".
    fsm->SendEvent("Skip");
    button->Click();
    EXPECT_EQ(fsm->ActiveStateName(), "Aside");

    const Ref<StateMachine> again =
        Start(R"({"$Type": "WaitForElementClickAction", "Regexp": "^Play$", "FinishEvent": "Met"})");
    button->Click();
    EXPECT_EQ(again->ActiveStateName(), "Done");
}

TEST_F(WaitForInputTest, WaitsThatAreMetAlreadyFinishInTheirFirstFrame) {
    // In the meta game no picture is being painted and no quest's cutscene plays.
    for (const char* wait : {"WaitForLeaveGame", "WaitForQuestFinishedAction", "WaitForInputActiveAction"}) {
        const Ref<StateMachine> fsm = Start(fmt::format(R"({{"$Type": "{}", "FinishEvent": "Met"}})", wait));
        RunFrames(1);
        EXPECT_EQ(fsm->ActiveStateName(), "Done") << wait;
    }
    // The opposite case: with no quest playing, a wait for one to start must hold through extra
    // frames.
    const Ref<StateMachine> fsm = Start(R"({"$Type": "WaitForQuestStartedAction", "FinishEvent": "Met"})");
    RunFrames(3);
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
}

TEST_F(WaitForPaintingTest, PaintingWaitsHearTheTouchesOnThePicture) {
    AddPlainPicture("plain", 16);
    Open("plain");
    LookAt({3, 8}, 14);
    // Cells 5 and 7 of the ninth row, 16 cells wide; a touch off the picture between them changes nothing.
    const Ref<StateMachine> fsm =
        Start(R"({"$Type": "WaitForPaintedAction", "RequiredFragments": [133, 135], "FinishEvent": "Met"})");
    TapCell({5, 8});
    // Cell ids run row by row: 8 * 16 + 5 = 133, and {7, 8} gives 135.
    EXPECT_TRUE(View()->GetFragment(133)->IsPainted);
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
    TapCell({-1, 8});
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
    TapCell({7, 8});
    EXPECT_EQ(fsm->ActiveStateName(), "Done");

    // This action takes its event under "PaintedEvent", not "FinishEvent". Cells painted before it
    // started do not meet it; the next tap is on a cell still unpainted.
    const Ref<StateMachine> any = Start(R"({"$Type": "WaitForAnyPixelPaintedAction", "PaintedEvent": "Met"})");
    TapCell({2, 8});
    EXPECT_EQ(any->ActiveStateName(), "Done");

    // Cells painted earlier do count here: 133 and 135 make two of the three needed. The tap on
    // {1, 9} paints 9 * 16 + 1 = 145 and makes three, while 146 stays unpainted.
    const Ref<StateMachine> count =
        Start(R"({"$Type": "WaitForPixelsPaintedCountAction", "PixelIds": [133, 135, 145, 146], "TriggerCount": 3,
                  "FinishEvent": "Met"})");
    RunFrames(2);
    EXPECT_EQ(count->ActiveStateName(), "Wait");
    TapCell({1, 9});
    RunFrames(2);
    EXPECT_EQ(count->ActiveStateName(), "Done");

    const Ref<StateMachine> core = Start(R"({"$Type": "WaitForCoreGameplayStart", "FinishEvent": "Met"})");
    EXPECT_EQ(core->ActiveStateName(), "Done");
    // The same open picture that met the previous wait at once keeps this one waiting.
    const Ref<StateMachine> leave = Start(R"({"$Type": "WaitForLeaveGame", "FinishEvent": "Met"})");
    RunFrames(2);
    EXPECT_EQ(leave->ActiveStateName(), "Wait");
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

TEST_F(WaitForPaintingTest, AMistakeAndTheEndOfADragArePaintingEvents) {
    // The extra argument singles out cell {5, 8}: tapping it is a mistake, while tapping its
    // neighbour {4, 8} is not.
    AddPlainPicture("mixed", 16, {{5, 8}});
    Open("mixed");
    LookAt({5, 8}, 14);
    const Ref<StateMachine> mistake = Start(R"({"$Type": "WaitForPaintMistake", "FinishEvent": "Met"})");
    TapCell({4, 8});
    EXPECT_EQ(mistake->ActiveStateName(), "Wait");
    TapCell({5, 8});
    EXPECT_EQ(mistake->ActiveStateName(), "Done");

    const Ref<StateMachine> drag = Start(R"({"$Type": "WaitForPaintDragEnd", "FinishEvent": "Met"})");
    PaintStroke({2, 7}, {8, 7});
    RunFrames(2);
    EXPECT_EQ(drag->ActiveStateName(), "Done");
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

class Picture final : public IElement, public ITransformProvider {
public:
    explicit Picture(Ref<SceneObject> node) : _node(std::move(node)) {}
    std::string Id() const override { return "Picture"; }
    Ref<SceneObject> Transform() const override { return _node; }

private:
    // Weak, so that an element left registered does not keep the node alive; the test holds the
    // node and destroys it at the end.
    Weak<SceneObject> _node;
};

TEST_F(WaitForInputTest, AZoomIsTheElementsScaleOverTheThreshold) {
    const Ref<ElementManager> elements = RootContainer().Resolve<ElementManager>();
    const Ref<SceneObject> node = Instantiate("{}");
    elements->RegisterElement(New<Picture>(node));
    elements->RegisterElement(New<Door>("Door"));
    const Ref<StateMachine> fsm = Start(R"({"$Type": "WaitForZoomAction", "Id": "Picture", "Threshold": 1.5,
                                            "FinishEvent": "Met"})");
    // A scale equal to the threshold is not enough; it has to be greater.
    node->SetLocalScale({1.5f, 1.5f, 1});
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Wait");
    // One axis over the threshold will do: x is 1.6 while y is only 1.
    node->SetLocalScale({1.6f, 1, 1});
    RunFrames(1);
    EXPECT_EQ(fsm->ActiveStateName(), "Done");

    // A door has no transform to zoom, and nothing has the id "Nobody".
    for (const char* id : {"Door", "Nobody"}) {
        const Ref<StateMachine> wrong = Start(
            fmt::format(R"({{"$Type": "WaitForZoomAction", "Id": "{}", "Threshold": 0, "FinishEvent": "Met"}})", id));
        // Exactly one error is expected, naming the id, and it must already be logged by the time
        // Start returns. With a threshold of 0 any ordinary scale would pass, so staying in "Wait"
        // shows that nothing was measured.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(id))) << id;
        RunFrames(2);
        EXPECT_EQ(wrong->ActiveStateName(), "Wait") << id;
    }
    node->Destroy();
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

TEST_F(WaitForPaintingTest, ABoosterWaitFollowsItsToolBeingEnabled) {
    Resolve<BoostersData>()->GetBooster(BoosterType::Brush)->SetAmount(1);
    AddPlainPicture("plain", 16);
    Open("plain");
    const Ref<ITool> brush =
        Gameplay()->Toolbar()->Items->Find([](const auto& item) { return item->Type == BoosterType::Brush; })->Tool;
    // The first pass waits for the brush to be enabled, so it has to start disabled.
    ASSERT_FALSE(brush->IsEnabled());
    // The order matters: the second pass waits for the disabling of the brush that the first pass
    // enabled.
    for (const bool enable : {true, false}) {
        const Ref<StateMachine> fsm =
            Start(fmt::format(R"({{"$Type": "{}", "BoosterType": "Brush", "FinishEvent": "Met"}})",
                              enable ? "WaitForEnableBooster" : "WaitForDisableBooster"));
        RunFrames(2);
        EXPECT_EQ(fsm->ActiveStateName(), "Wait") << enable;
        brush->SetEnabled(enable, true);
        RunFrames(1);
        EXPECT_EQ(fsm->ActiveStateName(), "Done") << enable;
    }

    // The brush's charge runs only once it is paid for.
    const Ref<StateMachine> depleted =
        Start(R"({"$Type": "WaitForBrushBoosterDepletedToAction", "Progress": 1, "FinishEvent": "Met"})");
    RunFrames(2);
    EXPECT_EQ(depleted->ActiveStateName(), "Wait");
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

// The waits on the picture's cells and on its end only send their event, every frame the condition holds; they never
// finish, so a state that holds them is left only by that event.
TEST_F(WaitForPaintingTest, CellAndPictureWaitsSendWithoutFinishing) {
    AddPlainPicture("small", 4);
    Open("small");
    LookAt({1, 1}, 6);
    const Ref<StateMachine> cells =
        Start(R"({"$Type": "WaitForPixelsPaintedAction", "PixelIds": [0, 1], "FinishEvent": "Met"})");
    // In a picture 4 cells wide, ids 0 and 1 are {0, 0} and {1, 0}.
    TapCell({0, 0});
    RunFrames(2);
    EXPECT_EQ(cells->ActiveStateName(), "Wait") << "one of the two cells is not enough";
    TapCell({1, 0});
    RunFrames(2);
    EXPECT_EQ(cells->ActiveStateName(), "Done");

    // Both cells are painted by now, so the condition holds, but with no event named nothing moves
    // the machine. The action also stays unfinished, which shows that meeting the condition does
    // not end it.
    const Ref<StateMachine> unset = Start(R"({"$Type": "WaitForPixelsPaintedAction", "PixelIds": [0, 1]})");
    RunFrames(2);
    EXPECT_EQ(unset->ActiveStateName(), "Wait");
    EXPECT_FALSE(unset->AllActions().front()->IsFinished());

    const Ref<StateMachine> picture = Start(R"({"$Type": "WaitForImagePaintedAction", "FinishEvent": "Met"})");
    // Taps only what is still unpainted, as cells 0 and 1 were done above, and stops tapping once
    // the picture is finished. The id is y * 4 + x, so {2, 1} is cell 6.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (!View()->GetFragment(y * 4 + x)->IsPainted && !View()->IsFinished())
                TapCell({x, y});
    RunFrames(2);
    ASSERT_TRUE(View()->IsFinished());
    EXPECT_EQ(picture->ActiveStateName(), "Done");
}

} // namespace
} // namespace TansyBrook
