#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphs/state_machine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "heroes/mascot/mascot.h"
#include "heroes/mascot/mascot_bubble.h"
#include "runtime/tasks/time.h"
#include "services/localization/localization_service.h"
#include "support/windows_test.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;

/// The lesson's actions drive the shipped mascot.
class MascotActionsTest : public WindowsTest {
protected:
    static Ref<Mascot> TheMascot() { return Resolve<Mascot>(); }
    static Ref<StateMachine> Lesson(std::string_view states, std::string_view variables = "{}") {
        return Instantiate(fmt::format(R"({{"name": "Lesson", "StateMachine": {{"States": {}, "Variables": {}}}}})",
                                       states, variables))
            ->GetComponent<StateMachine>();
    }
    static bool BubbleShown() { return Ref<MascotBubble>(TheMascot()->bubble)->Node()->Active(); }
    static std::string Said() { return Ref<Text>(TheMascot()->bubbleText[0])->GetText(); }
};

constexpr char ShowThenTalk[] = R"({
    "Show": {"Actions": [{"$Type": "MascotVisibleAction", "IsVisible": {"Variable": "Visible"}, "MirrorX": true,
                          "Type": "Tansy", "Alignment": "Center", "FinishEvent": "Shown"}],
             "Transitions": {"Shown": "Talk", "Skip": "Other"}},
    "Other": {"Transitions": {"Shown": "Wrong"}},
    "Talk": {}, "Wrong": {}})";

// With its event, the show waits for the mascot to have come in and then a second of real time, paused game or not.
TEST_F(MascotActionsTest, AShowWithAnEventSendsItASecondOfRealTimeAfterTheMascotCameIn) {
    Time::SetScale(0);
    const Ref<StateMachine> fsm = Lesson(ShowThenTalk, R"({"Visible": true})");
    RunUntil([&] { return static_cast<bool>(TheMascot()->CurrentState()); });
    EXPECT_EQ(TheMascot()->CurrentState()->MascotType, MascotType::Tansy);
    EXPECT_EQ(Ref<SceneObject>(TheMascot()->mascotPivot->Parent()),
              TheMascot()->GetMascotPoint(MascotAlignment::Center));
    RunSeconds(0.9);
    EXPECT_EQ(fsm->ActiveStateName(), "Show");
    RunUntil([&] { return fsm->ActiveStateName() != "Show"; }, 3);
    EXPECT_EQ(fsm->ActiveStateName(), "Talk");

    // Hidden with the event: it comes once the mascot has gone.
    const Ref<StateMachine> hide = Lesson(ShowThenTalk, R"({"Visible": false})");
    RunFrames();
    EXPECT_TRUE(TheMascot()->Node()->Active());
    RunUntil([&] { return hide->ActiveStateName() == "Talk"; }, 3);
    EXPECT_FALSE(TheMascot()->Node()->Active());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A show whose state was left, or whose machine is gone, before it is done sends nothing: the event would otherwise
// move a state that never asked for it.
TEST_F(MascotActionsTest, AShowWhoseStateWasLeftSendsNothing) {
    const Ref<StateMachine> left = Lesson(ShowThenTalk, R"({"Visible": true})");
    const Ref<StateMachine> gone = Lesson(ShowThenTalk, R"({"Visible": true})");
    RunFrames();
    left->SendEvent("Skip");
    gone->Node()->Destroy();
    RunSeconds(3);
    EXPECT_EQ(left->ActiveStateName(), "Other");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Without an event the show finishes at once. The mascot says a line by its key, ends its speech on an empty key rather
// than showing an empty bubble, plays an animation to its end and holds a widget for as long as the state lasts.
TEST_F(MascotActionsTest, TheMascotComesInSpeaksAnimatesAndHoldsAWidget) {
    WriteContent("Templates/Test/Widget.json", R"({"name": "Widget", "size": [100, 100]})");
    const std::string key = "ui.collection.Starter";
    const Ref<StateMachine> fsm = Lesson(R"({
        "Show": {"Actions": [{"$Type": "MascotVisibleAction", "IsVisible": true, "MirrorX": false}],
                 "Transitions": {"FINISHED": "Say"}},
        "Say": {"Actions": [{"$Type": "MascotSayAction", "Text": {"Variable": "Line"}, "MirrorX": false},
                            {"$Type": "CreateWidgetAction", "Prefab": "Test/Widget"}],
                "Transitions": {"Hush": "Hush"}},
        "Hush": {"Actions": [{"$Type": "MascotSayAction", "Text": ""},
                             {"$Type": "MascotAnimationAction", "Animation": "Joy"}],
                 "Transitions": {"FINISHED": "Done"}},
        "Done": {}})",
                                         fmt::format(R"({{"Line": "{}"}})", key));
    RunFrames();
    EXPECT_EQ(fsm->ActiveStateName(), "Say");
    RunUntil([] { return BubbleShown(); }, 3);
    EXPECT_EQ(Said(), Resolve<ILocalizationService>()->Localize(key));
    const Ref<SceneObject> widget = TheMascot()->Node()->Find("Widget");
    ASSERT_TRUE(widget);

    fsm->SendEvent("Hush");
    EXPECT_FALSE(widget) << "destroyed at once";
    RunUntil([] { return !BubbleShown(); }, 3);
    EXPECT_EQ(fsm->ActiveStateName(), "Hush") << "the animation has not played yet";
    RunUntil([&] { return fsm->ActiveStateName() == "Done"; }, 10);
    EXPECT_EQ(TheMascot()->CurrentState()->AnimationType, MascotAnimationType::Joy);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
