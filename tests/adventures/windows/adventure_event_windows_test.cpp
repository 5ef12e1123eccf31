/*
 * Plays a timed event that offers an adventure, from the widget on the main screen to the event's
 * end and its rewards. The fixture replaces the shipped events and adventures with small ones,
 * restarts the game and updates the controllers, so each test begins with the event running. A
 * test then moves the device clock or taps the widget, follows the windows in the order they
 * appear, and compares the gold, the event and the completed sets. Commands that wait for a window
 * are started first and awaited after the window has been dealt with; awaiting them earlier would
 * leave nobody to close it.
 */
#include "adventures/windows/adventure_event_windows.h"

#include "adventures/adventure_cheats.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/events/adventure_event_commands.h"
#include "adventures/windows/adventure_windows.h"
#include "adventures/windows/adventures_widget.h"
#include "core/commands/command_executor.h"
#include "liveops/events/adventure_events_controller.h"
#include "liveops/events/events_controller.h"
#include "model/adventures/adventure_event_data.h"
#include "model/adventures/adventures_data.h"
#include "model/liveops/events_data.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/reward_item.h"
#include "rewards/reward_window.h"
#include "support/main_screen_test.h"

namespace TansyBrook {

namespace {

// The tests that let the time run out advance the clock by this same Duration of 600, so the two
// have to change together. The restriction names the event itself, which keeps it from starting
// anew once it has run.
constexpr char Events[] = R"({
    "Groups": {"All": {"$Type": "DefaultEventGroupDef"}},
    "Records": [
        {"Id": "RavineEvent", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 600},
         "Restriction": [{"$Type": "EventNeverStartedRestrictionDef", "EventId": "RavineEvent"}],
         "Event": {"$Type": "AdventureEventDef", "AdventureId": "FoggyRavine_1"}}]})";

/// Two pictures among the quests' and the objects' rewards, inside a composite and beside gold.
constexpr char Adventures[] = R"({"Adventures": [{
    "Id": "FoggyRavine_1",
    "QuestObjects": [{"Id": "Easel", "Reward": {"$Type": "CollectionRewardDef", "Rewards": [
        {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5},
        {"$Type": "LevelsWithSizeRewardDef", "Amount": 1}]}}],
    "Quests": [{"Id": "Path", "Reward": {"$Type": "LevelsWithSizeRewardDef", "Amount": 1}},
               {"Id": "Bridge", "IsFinal": true, "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 100}}],
    "CompletionReward": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 500},
                         {"$Type": "BoosterRewardDef", "BoosterType": "Brush", "Amount": 3}],
    "ConsolationReward": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 150}]}]})";

class AdventureEventWindowsTest : public MainScreenTest {
protected:
    // The definitions are written before the restart, which reads them, and the update comes last
    // so that the event is there when a test begins.
    AdventureEventWindowsTest() {
        WriteContent("Defs/Events.json", Events);
        WriteContent("Defs/Adventures.json", Adventures);
        Restart();
        Update();
    }

    static void Update() {
        Resolve<IAdventureEventsController>()->UpdateEvents();
        Resolve<IEventsController>()->UpdateEvents();
    }
    // Null once the event is completed, which the tests use to see that it has ended. Running out
    // of time is not enough: the event is then still found, with an end time of -1.
    static Ref<AdventureEventData> Event() {
        return Resolve<EventsData>()->FindEvent("RavineEvent").As<AdventureEventData>();
    }
    static Ref<AdventureData> Ravine() { return Resolve<AdventuresData>()->GetActiveAdventure("FoggyRavine_1"); }
    // The left column holds widgets of several kinds, and the cast gives null for the others.
    static Ref<AdventuresWidget> Widget() {
        for (const Ref<WidgetBase>& each : Main()->LeftWidgets->Items()) {
            if (const auto widget = each.As<AdventuresWidget>())
                return widget;
        }
        return nullptr;
    }
    // Being registered is not enough: the wait lasts until the window is active, so that a test
    // does not press buttons on one still opening.
    template <class T>
    Ref<T> UntilShown() {
        RunUntil([] {
            const Ref<T> window = Resolve<WindowManager>()->GetWindow<T>();
            return window && window->IsActive();
        });
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    /// Unpacks the gift and collects what it holds, as the player does.
    Ref<RewardWindow> TakeGift() {
        const Ref<RewardWindow> gift = UntilShown<RewardWindow>();
        gift->OnUnpackButtonClick();
        gift->ShowRewards();
        // Destroying the reward screen stands for the player closing it, after which the gift
        // window can go as well. The returned reference still lets the caller read the gift's
        // icon.
        UntilShown<BasicRewardScreen>()->Destroy();
        RunUntil([] { return !Resolve<WindowManager>()->GetWindow<RewardWindow>(); });
        return gift;
    }
};

TEST_F(AdventureEventWindowsTest, TheWidgetOffersTheAdventureUntilItsTimeRunsOutThenEndsItWithOneConsolation) {
    const Ref<AdventuresWidget> widget = Widget();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), Event()->EndTime());
    EXPECT_FALSE(widget->IsEnded());

    // The start window names the adventure and lists the completion rewards, then one tile for both pictures.
    widget->OnClick();
    const Ref<AdventureEventStartWindow> start = UntilShown<AdventureEventStartWindow>();
    EXPECT_EQ(Resolve<AdventuresData>()->CurrentAdventure(), Ravine());
    EXPECT_EQ(start->Name(), "adventures.name.FoggyRavine_1");
    EXPECT_EQ(start->Description(), "adventures.description.FoggyRavine_1");
    EXPECT_EQ(start->EventEndTime(), Event()->EndTime());
    // Gold 500 and three brushes come from the completion reward. The third tile adds up the
    // pictures: one inside the Easel's composite and one from the Path quest make 2. The 5 and 100
    // gold of the object and the final quest get no tile.
    ASSERT_EQ(start->Rewards->Count(), 3);
    EXPECT_EQ(start->Rewards->At(0)->IconName, "gold");
    EXPECT_EQ(start->Rewards->At(0)->Amount, 500);
    EXPECT_EQ(start->Rewards->At(1)->Amount, 3);
    EXPECT_EQ(start->Rewards->At(2)->IconName, "picture");
    EXPECT_EQ(start->Rewards->At(2)->Amount, 2);

    // The time runs out while it is open: the end window takes its place.
    DeviceClock().Advance(600);
    const Ref<AdventureEventEndWindow> end = UntilShown<AdventureEventEndWindow>();
    EXPECT_TRUE(start->IsDestroyed());
    EXPECT_TRUE(widget->IsEnded());
    EXPECT_EQ(Event()->EndTime(), -1);

    // Both buttons at once pay once, and end the event and the adventure.
    const int gold = Gold()->Amount();
    // Both tasks are started before either is awaited, as two quick taps would do. They wait for
    // the gift, so it is taken before the awaits, and both have to finish.
    const Task<> first = end->OnContinueButtonClick();
    const Task<> second = end->OnCloseButtonClick();
    const Ref<RewardWindow> gift = TakeGift();
    EXPECT_EQ(gift->GiftIcon, "MediumGift");
    Await(first);
    Await(second);
    // One consolation of 150; a second payment would make it 300.
    EXPECT_EQ(Gold()->Amount(), gold + 150);
    EXPECT_TRUE(Ravine()->IsRewardAcquired);
    EXPECT_FALSE(Event());
    EXPECT_THAT(Resolve<EventsData>()->CompletedEvents, testing::ElementsAre("RavineEvent"));
    EXPECT_TRUE(Resolve<AdventuresData>()->CompletedAdventures.Contains("FoggyRavine_1"));
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
}

TEST_F(AdventureEventWindowsTest, AnAdventureFinishedAfterItsTimeRanOutEndsItsEventWithoutAConsolation) {
    // The time runs out with no window open, and the frames let the game notice it. The event
    // stays until somebody ends it.
    DeviceClock().Advance(600);
    RunFrames(2);
    ASSERT_EQ(Event()->EndTime(), -1);

    // The final quest: the epilogue, then the completion reward, once.
    const int gold = Gold()->Amount();
    // The command stops at the epilogue and again at the gift, so its task is kept and awaited
    // after both are dealt with.
    const Task<> finish = Resolve<CommandExecutor>()->ExecuteAsync<FinishAdventureEventCommand>(
        Resolve<AdventureController>()->InitAdventure("FoggyRavine_1"));
    const Ref<AdventureFinishWindow> epilogue = UntilShown<AdventureFinishWindow>();
    EXPECT_EQ(epilogue->Epilogue(), "adventures.epilogue.FoggyRavine_1");
    epilogue->OnContinueButtonClick();
    EXPECT_EQ(TakeGift()->GiftIcon, "BigGift");
    Await(finish);
    // The completion reward alone: with the consolation added it would be 650.
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_TRUE(Ravine()->IsRewardAcquired);
    EXPECT_FALSE(Event()->CanBeContinued());

    // The widget ends the event and the adventure at a tap, with no end window and nothing more paid.
    Widget()->OnClick();
    RunUntil([] { return !Event(); });
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<AdventureEventEndWindow>());
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<RewardWindow>());
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_TRUE(Resolve<AdventuresData>()->CompletedAdventures.Contains("FoggyRavine_1"));
}

TEST_F(AdventureEventWindowsTest, TheMenusFinishEndsTheCurrentAdventureAndItsEventAndPaysTheCompletionRewardAgain) {
    // Created through the container, which supplies what the entry depends on.
    const Ref<FinishCurrentAdventureCheat> finish = RootContainer().Create<FinishCurrentAdventureCheat>();
    // With no adventure current the entry shows locked, and a tap shows nothing and ends nothing.
    EXPECT_TRUE(finish->IsLocked());
    finish->Execute();
    RunFrames(2);
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<AdventureFinishWindow>());
    EXPECT_TRUE(Event());

    // Once the player has entered it, and even with its reward paid, the tap plays the whole end for the tester: the
    // epilogue, the big gift, then the event and the adventure completed.
    Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    // Marked as paid by hand, so the 500 gold below shows that this entry pays regardless of the
    // mark.
    Ravine()->IsRewardAcquired = true;
    EXPECT_FALSE(finish->IsLocked());
    const int gold = Gold()->Amount();
    finish->Execute();
    UntilShown<AdventureFinishWindow>()->OnContinueButtonClick();
    // The gift is shown but not yet opened, which is the moment when the amount is already raised
    // and the displayed one is not.
    UntilShown<RewardWindow>();
    EXPECT_EQ(Gold()->Amount(), gold + 500) << "given as the gift appears";
    EXPECT_EQ(Gold()->DisplayAmount(), gold) << "and shown on the counter only as its coins land";
    EXPECT_EQ(TakeGift()->GiftIcon, "BigGift");
    RunUntil([] { return !Event(); });
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_EQ(Gold()->DisplayAmount(), gold + 500);
    EXPECT_THAT(Resolve<EventsData>()->CompletedEvents, testing::ElementsAre("RavineEvent"));
    EXPECT_TRUE(Resolve<AdventuresData>()->CompletedAdventures.Contains("FoggyRavine_1"));
    EXPECT_FALSE(Widget()->IsEnabledProperty->GetValue());
}

} // namespace

} // namespace TansyBrook
