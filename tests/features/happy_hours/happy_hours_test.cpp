/*
 * Plays timed happy hours runs through a running game: the controller starts them from
 * definitions, the data record keeps the current run and the completed ids, and a widget and a
 * window show the end time. Start comes first in a test, since it writes the definitions and the
 * time zone before the restart that puts them to use. After that, time moves through Wait, or
 * through KillAndStartLater when the game is closed meanwhile. The accessors resolve their service
 * on each call, so after a restart they give the new run's objects. End events are counted at the
 * controller, and sent events are drained and compared as text.
 */
#include "core/time/date_time_utility.h"
#include "defs/happy_hours/happy_hours_def.h"
#include "defs/records/widgets_def.h"
#include "features/happy_hours/happy_hours_controller.h"
#include "features/happy_hours/happy_hours_widget.h"
#include "features/happy_hours/happy_hours_window.h"
#include "library/levels_feed_window.h"
#include "model/happy_hours/happy_hours_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/values/time_zone.h"
#include "support/main_screen_test.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An hour of happy hours for anyone, then two hours once one run has ended.
constexpr char TwoRuns[] = R"([
    {"Id": "First", "Duration": 3600},
    {"Id": "Second", "Duration": 7200, "Restrictions": [{"$Type": "HappyHoursCompletedRestrictionDef"}]}])";

class HappyHoursTest : public MainScreenTest {
protected:
    /// The device's clock reads `zone`; the game clock runs with the device's.
    void Start(std::string_view zone = "+00:00", const std::string& runs = TwoRuns) {
        // The definitions and the zone have to be in place before Restart, and the game state
        // controller is enabled on the restarted game, not on the one before it.
        WriteContent("Defs/HappyHours.json", runs);
        Options.Config.Set("TimeZone", std::string(zone));
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
    }
    /// A kill, time with the game closed, and a start from the saved state.
    void KillAndStartLater(int seconds) {
        // Nothing is saved here on purpose of the restart, so a test sees only what the game had
        // already stored by itself. The state is fully restored before the controller is enabled
        // again.
        DeviceClock().Advance(seconds);
        Restart();
        Await(Resolve<IGameStateController>()->RestoreLastState());
        Resolve<IGameStateController>()->SetEnabled(true);
    }
    /// The game runs on for this long.
    void Wait(int seconds) {
        // The time provider is synced to the moved clock before the frames run, so their ticks
        // already see the new time.
        DeviceClock().Advance(seconds);
        Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
        RunFrames(2);
    }

    static Ref<HappyHoursData> Data() { return Resolve<HappyHoursData>(); }
    static Ref<IHappyHoursController> Controller() { return Resolve<IHappyHoursController>(); }
    static Ref<HappyHoursWindow> Window() { return Resolve<WindowManager>()->GetWindow<HappyHoursWindow>(); }
    // The factory picks the widget class by WidgetType, so a bare definition is enough. Whoever
    // calls this also disposes the widget.
    Ref<HappyHoursWidget> Widget() {
        const auto def = New<WidgetDef>();
        def->WidgetType = WidgetType::HappyHours;
        return WidgetBase::Create(RootContainer(), def).As<HappyHoursWidget>();
    }
    static int NowUtc() { return Resolve<ITimeProvider>()->GetUtcTime(); }
    /// Sent a few frames after they were raised.
    std::vector<std::string> ActionEvents() {
        // Taking the events empties the list, so each call gives only what was sent since the last
        // one. Everything but "Action " events is dropped, which lets a test compare the whole
        // list exactly.
        RunFrames(3);
        std::vector<std::string> events = TakeSentEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("Action "); });
        return events;
    }

    /// Counts the controller's end events.
    int _ends = 0;
    // The subscription belongs to the current controller, so it has to be made again after a
    // restart. The counter is not reset by that and keeps adding up over the whole test.
    void CountEnds() {
        Controller()->HappyHoursEndedEvent.Subscribe(Controller(), [this] { ++_ends; });
    }
};

TEST_F(HappyHoursTest, RunsStartInTurnEndOnTimeOnceAndTheWidgetFollowsThem) {
    Start("+03:00");
    CountEnds();
    const Ref<HappyHoursWidget> widget = Widget();
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
    // With no run going, both the widget's end time and the controller's remaining time read -1,
    // which keeps "none" apart from a run with 0 seconds left.
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), -1);
    EXPECT_EQ(Controller()->GetRemainingTime(), -1);
    TakeSentEvents();

    ASSERT_TRUE(Controller()->TryStart());
    const Ref<HappyHoursInstanceData> first = Controller()->GetCurrent();
    EXPECT_EQ(first->Id, "First");
    EXPECT_EQ(first->State, HappyHoursState::Active);
    EXPECT_EQ(Controller()->GetRemainingTime(), 3600);
    EXPECT_EQ(Controller()->RemainingTime(), 3600);
    // The end is kept on the local clock, three hours ahead; the widget counts down to it in UTC.
    EXPECT_EQ(DateTimeUtility::ToUnixTime(first->EndTime), NowUtc() + 3 * 3600 + 3600);
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), NowUtc() + 3600);
    EXPECT_THAT(ActionEvents(), ElementsAre("Action action_name=HappyHours status=StartAction"));

    EXPECT_FALSE(Controller()->TryStart()) << "one run at a time";
    EXPECT_EQ(Controller()->GetCurrent(), first);

    // Checks the edge: after 3599 of 3600 seconds the run is still active with 1 left, and one
    // second later, with 0 left, it is over.
    Wait(3599);
    EXPECT_TRUE(Controller()->CheckActive());
    EXPECT_EQ(Controller()->RemainingTime(), 1);
    Wait(1);
    EXPECT_FALSE(Controller()->CheckActive());
    EXPECT_EQ(first->State, HappyHoursState::Completed);
    // Further ticks past the end must not raise the event or send EndAction again, so both are
    // checked only after these extra seconds.
    Wait(5);
    EXPECT_EQ(Controller()->RemainingTime(), -1);
    EXPECT_EQ(_ends, 1);
    EXPECT_THAT(ActionEvents(), ElementsAre("Action action_name=HappyHours status=EndAction"));
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), -1);

    // The second waits for the first to have ended; then nothing is left.
    ASSERT_TRUE(Controller()->TryStart());
    EXPECT_EQ(Controller()->GetCurrent()->Id, "Second");
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), NowUtc() + 7200);
    Wait(7200);
    EXPECT_EQ(_ends, 2);
    EXPECT_FALSE(Controller()->TryStart());
    EXPECT_THAT(Data()->CompletedHappyHours(), ElementsAre("First", "Second"));
    widget->Dispose();
}

TEST_F(HappyHoursTest, ARunKeepsItsEndAcrossARestart_AndOneThatRanOutWhileClosedEndsOnce) {
    Start();
    ASSERT_TRUE(Controller()->TryStart());
    // The end is saved as Unix seconds in text. The zone here is +00:00, so the local end and the
    // UTC end are the same number.
    const HappyHoursSave saved = Data()->Save();
    ASSERT_TRUE(saved.Current);
    EXPECT_EQ(saved.Current->Id, "First");
    EXPECT_EQ(saved.Current->EndTime, std::to_string(NowUtc() + 3600));

    // Killed at once: the start was saved, and the run goes on with the same end.
    KillAndStartLater(1000);
    {
        // The widget lives only in this block and is disposed before the next restart, so it does
        // not outlast the game it was created in.
        const Ref<HappyHoursWidget> widget = Widget();
        RunFrames(2);
        ASSERT_TRUE(Controller()->CheckActive());
        // 3600 - 1000 = 2600, with one second allowed for time passing during the restart.
        EXPECT_NEAR(Controller()->RemainingTime(), 2600, 1);
        EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
        EXPECT_EQ(widget->EndTimeProperty->GetValue(), std::stoi(saved.Current->EndTime));
        EXPECT_FALSE(Controller()->TryStart());
        widget->Dispose();
    }

    // Past its end while the game was closed: the first tick ends it, and the next start does not again.
    KillAndStartLater(5000);
    // By now 1000 + 5000 = 6000 seconds have gone by on a 3600 second run. The subscription and
    // the emptied event list must come before the frames, or the one end would be missed or mixed
    // with start-up events.
    CountEnds();
    TakeSentEvents();
    RunFrames(3);
    EXPECT_EQ(_ends, 1);
    EXPECT_THAT(ActionEvents(), ElementsAre("Action action_name=HappyHours status=EndAction"));
    KillAndStartLater(10);
    CountEnds();
    RunFrames(3);
    // The count is still the 1 from the earlier start: the new subscription has added nothing, so
    // the completed run was not ended a second time.
    EXPECT_EQ(_ends, 1);
    EXPECT_TRUE(ActionEvents().empty());
    EXPECT_FALSE(Controller()->CheckActive());
    EXPECT_THAT(Data()->CompletedHappyHours(), ElementsAre("First"));
}

// Started at +02:00, the stored end is UTC + 2 h + 1 h = UTC + 3 h. At +03:00 the local clock
// already reads that, leaving 0. At +01:00 it is two hours short of it, leaving 7200. The 0, not
// -1, shows that the run is still the current one.
TEST_F(HappyHoursTest, AnotherTimeZoneMovesTheTimeLeftSinceTheEndStaysOnTheOldLocalClock) {
    Start("+02:00");
    ASSERT_TRUE(Controller()->TryStart());
    SetDeviceTimeZone(*TimeZone::TryFind("+03:00"));
    EXPECT_EQ(Controller()->GetRemainingTime(), 0);
    SetDeviceTimeZone(*TimeZone::TryFind("+01:00"));
    EXPECT_EQ(Controller()->GetRemainingTime(), 7200);
}

TEST_F(HappyHoursTest, ARestoredStateIsReadAsFarAsItCanBe) {
    Start();
    struct Case {
        std::string Name;
        std::optional<HappyHoursSave> Save;
        std::optional<std::string> Current;
        HappyHoursState First;
        std::vector<std::string> Errors;
    };
    // Computed once for the whole table, 60 seconds ahead, so that a valid run is still active
    // when its case has been restored and ticked.
    const std::string end = std::to_string(NowUtc() + 60);
    for (const Case& c : std::vector<Case>{
             {"no record changes nothing", std::nullopt, std::nullopt, HappyHoursState::NotStarted, {}},
             {"a running one",
              HappyHoursSave{{}, HappyHoursInstanceSave{"First", end}},
              "First",
              HappyHoursState::Active,
              {}},
             {"completed wins over current",
              HappyHoursSave{{"First"}, HappyHoursInstanceSave{"First", end}},
              std::nullopt,
              HappyHoursState::Completed,
              {}},
             {"an unknown id is kept as completed",
              HappyHoursSave{{"Gone"}, std::nullopt},
              std::nullopt,
              HappyHoursState::NotStarted,
              {}},
             {"an unreadable end",
              HappyHoursSave{{}, HappyHoursInstanceSave{"First", "soon"}},
              "First",
              HappyHoursState::Active,
              {"Failed to parse Unix end time: soon"}},
             {"an end past 32 bits",
              HappyHoursSave{{}, HappyHoursInstanceSave{"First", "99999999999"}},
              "First",
              HappyHoursState::Active,
              {"Failed to parse Unix end time: 99999999999"}},
         }) {
        // Each case begins with a restarted game, so that no run or completed id is left over from
        // the case before.
        Restart();
        Data()->Restore(c.Save);
        const Ref<HappyHoursInstanceData> current = Controller()->GetCurrent();
        EXPECT_EQ(current ? std::optional(current->Id) : std::nullopt, c.Current) << c.Name;
        // The front entry is "First", as data keeps the order of the definitions. For the unknown
        // id it has to stay NotStarted.
        EXPECT_EQ(Data()->GetData().front()->State, c.First) << c.Name;
        std::vector<testing::Matcher<std::string>> errors;
        for (const std::string& error : c.Errors)
            errors.push_back(HasSubstr(error));
        // The matchers are compared one to one, so a case with an empty list also demands that no
        // error was logged.
        EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(errors)) << c.Name;
        if (current) {
            // A run with no end that can be read ends at the first tick.
            RunFrames(2);
            // A readable end leaves the run active after the ticks. With "soon", or with
            // 99999999999, which is above the 32-bit limit of 2147483647, the run is restored but
            // is over by now.
            EXPECT_EQ(Controller()->CheckActive(), c.Errors.empty()) << c.Name;
        }
    }
}

TEST_F(HappyHoursTest, StartingOutOfTurnIsRefused) {
    Start();
    const Ref<HappyHoursInstanceData> first = Data()->GetData()[0], second = Data()->GetData()[1];
    // These calls go to the data directly, past the controller's own choice of a run, to show that
    // the record itself guards its order.
    EXPECT_THROW(Data()->Start(nullptr, {}), std::invalid_argument);
    Data()->Start(first, DateTime(2030, 1, 1));
    EXPECT_THAT([&] { Data()->Start(second, {}); },
                testing::ThrowsMessage<std::logic_error>("One Happy Hours already active."));
    // Completing also clears the current run, so the next refusal is for "already completed" and
    // not for "already active".
    Data()->CompleteCurrent();
    EXPECT_THAT([&] { Data()->Start(first, {}); },
                testing::ThrowsMessage<std::logic_error>("Cannot start Happy Hours: already completed."));
    // The testers' reset lets it run again.
    Data()->Reset(first);
    EXPECT_FALSE(Data()->CheckCompletedAny());
    EXPECT_EQ(first->EndTime, DateTime());
    EXPECT_TRUE(Controller()->TryStart());
    EXPECT_EQ(Controller()->GetCurrent(), first);
}

TEST_F(HappyHoursTest, TheStepAnnouncesANewRunAndPaintLeadsToThePictures) {
    Start();
    const auto step = RootContainer().Create<TryStartHappyHoursTask>();
    // The task stays pending while its window is open, so it is kept and awaited only after the
    // window has closed. Awaiting it here would wait for a tap that never comes.
    const Task<> announcing = step->RunAsync({}, {});
    RunUntil([] { return Window() && Window()->IsActive(); });
    EXPECT_EQ(Window()->EndTimeProperty->GetValue(), NowUtc() + 3600);
    EXPECT_THAT(TakeSentEvents("Funnel"), testing::Contains(HasSubstr("index=109100")));

    // The widget does not open a second one over it.
    const Ref<HappyHoursWidget> widget = Widget();
    Await(widget->OnClick());
    widget->Dispose();
    // The window type is written with its namespace because inside the fixture the plain name
    // Window means the static method.
    EXPECT_EQ(
        std::ranges::count_if(Resolve<WindowManager>()->GetOpenedWindows(),
                              [](const Ref<TansyBrook::Window>& window) { return window.Is<HappyHoursWindow>(); }),
        1);

    const Task<> play = Window()->OnButtonClick();
    RunUntil([] { return !Window(); });
    Await(play);
    Await(announcing);
    EXPECT_TRUE(Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>());

    // With a run going the step shows nothing.
    EXPECT_TRUE(step->RunAsync({}, {}).IsCompleted());
    EXPECT_FALSE(Window());
}

} // namespace
} // namespace TansyBrook
