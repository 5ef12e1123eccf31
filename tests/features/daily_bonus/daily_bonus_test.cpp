/*
 * Drives the daily bonus calendar through the real windows, with a stepped clock and a chosen
 * device time zone, and checks what is paid, counted and saved. A test writes its definitions,
 * restarts the game through the fixture, opens the calendar by a graph action or the start-up
 * step, and taps a day. The count of taken days and the stored next moment are the shared state
 * that most checks come back to. Restarting from the saved state shows which of it was really
 * written. Later tests cover loot boxes, reminders, the permission prompt and the lucky cards.
 */
#include <climits>

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/pictures/levels_data.h"
#include "core/time/date_time_utility.h"
#include "defs/daily_bonus/daily_bonuses_def.h"
#include "drive/pointer.h"
#include "engine/graphs/state_machine.h"
#include "engine/scene/scene.h"
#include "features/daily_bonus/daily_bonus_controller.h"
#include "features/daily_bonus/daily_bonus_steps.h"
#include "features/daily_bonus/daily_bonuses_window.h"
#include "features/daily_bonus/lucky_painting_daily_bonus_window.h"
#include "model/daily_bonus/daily_bonuses_data.h"
#include "model/loot_boxes/loot_boxes_data.h"
#include "monetisation/ads/ads_controller.h"
#include "notices/ask_notifications_window.h"
#include "persistence/game_state_controller.h"
#include "runtime/values/time_zone.h"
#include "services/notifications/local_push_service.h"
#include "services/notifications/notification_scheduler.h"
#include "support/main_screen_test.h"
#include "support/pictures.h"
#include "ui/input/input_service.h"
#include "ui/windows/back_button_handler.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = DailyBonus::DailyBonusStateType;
using Pin = DailyBonusProgressCell::PinState;

/// Seven days of gold, 100 more each day; `first` stands in for the first day.
std::string Days(std::string_view first = "") {
    std::string days;
    for (int day = 1; day <= 7; ++day) {
        // Doubled braces are fmt's escape for literal ones. Each day from the second on brings its
        // own leading comma, so a replacement for the first day must not end with one.
        days += fmt::format(
            R"({}{{"$Type": "ItemDailyBonusDef", "Icon": "Icons/Gold", "ItemName": "dailybonus.item.gold",
                "ItemAmount": "{}", "Rewards": [{{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": {}}}]}})",
            day > 1 ? "," : "", day * 100, day * 100);
        // Replaces what has been built so far, which at this point is the first day alone; days 2
        // to 7 keep their amounts of 200 to 700.
        if (day == 1 && !first.empty())
            days = std::string(first);
    }
    return R"({"Bonuses": [)" + days + "]}";
}

// Base of the tests here. A test calls Start before anything else, since that is where the
// definitions and the zone take effect, and may call it again to begin anew with other
// definitions.
class DailyBonusTest : public MainScreenTest {
protected:
    /// The device's wall clock shows `zone` in place of the machine's zone; the stepped clock starts at 12:00 UTC.
    void Start(std::string_view zone, const std::string& calendar = Days()) {
        // The definitions and the zone have to be in place before the restart, which is what makes
        // the game read them.
        WriteContent("Defs/DailyBonuses.json", calendar);
        Options.Config.Set("TimeZone", std::string(zone));
        // Lets go of the graph of the previous run, so that it does not outlive the game it was
        // made in.
        _graph = nullptr;
        Restart();
        // KillAndStartLater restores what was saved during the run, so saving has to be on from
        // here.
        Resolve<IGameStateController>()->SetEnabled(true);
    }
    /// A kill, time with the game closed, and a start from the saved state.
    void KillAndStartLater(int seconds) {
        // The clock moves before the restart, so the game already sees the later time while it
        // starts.
        DeviceClock().Advance(seconds);
        _graph = nullptr;
        Restart();
        // The old state is read back before saving is enabled again, so the fresh start has no
        // chance to write over it first.
        Await(Resolve<IGameStateController>()->RestoreLastState());
        Resolve<IGameStateController>()->SetEnabled(true);
        RunFrames(3);
    }

    // These getters resolve anew at each call, so they stay right after a restart, where a kept
    // reference would still point at the old object. The window getters give null while no such
    // window exists, and the tests use that to wait for closing.
    static Ref<DailyBonusesData> Data() { return Resolve<DailyBonusesData>(); }
    static Ref<IDailyBonusController> Controller() { return Resolve<IDailyBonusController>(); }
    static Ref<DailyBonusesWindow> Calendar() { return Resolve<WindowManager>()->GetWindow<DailyBonusesWindow>(); }
    static Ref<ItemDailyBonusWindow> Claim() { return Resolve<WindowManager>()->GetWindow<ItemDailyBonusWindow>(); }
    // The day comes first, so the hour and minute are the five characters from index 3: "01
    // 23:50:07" gives "23:50".
    static std::string LocalTime(DateTime utc) { return utc.ToLocalTime().ToString("dd HH:mm:ss"); }

    /// Opens the calendar as a tutorial does, through the action in a graph, and lets it settle.
    Ref<DailyBonusesWindow> OpenThroughGraph() {
        // Kept in a member because the graph has to live on after this method returns, while the
        // calendar it opened is in use.
        _graph = Instantiate(
            R"({"StateMachine": {"States": {"Gift": {"Actions": [{"$Type": "ShowDailyBonusesWindowAction"}]}}}})");
        RunUntil([] { return Calendar() && Calendar()->IsActive(); });
        // Being active is not enough for a tap; the extra seconds let the opening finish.
        RunSeconds(3);
        return Calendar();
    }
    // Hands back the running task, so that a test can either await a step that shows nothing or
    // work the calendar while the step is waiting for it.
    Task<> RunStep() { return RootContainer().Create<TryDisplayDailyBonus>()->RunAsync({}, {}); }
    // Days count from one and tiles from zero. When a restricted day is left out, the number means
    // the place in the calendar and not the entry in the definitions.
    static void TapDay(const Ref<DailyBonusesWindow>& calendar, int day) {
        Pointer::Tap(Ref(calendar->Bonuses->At(day - 1)->SceneObject())->Find("Card"));
    }
    // Needs an open calendar and a day that is current, or the claim window never comes. It
    // returns once the calendar has closed by itself, so it does not suit a take that ends with a
    // prompt, which holds the calendar open.
    void TakeItemDay(int day) {
        TapDay(Calendar(), day);
        RunUntil([] { return Claim() && Claim()->IsActive(); });
        RunSeconds(0.5);
        Pointer::Tap(Claim()->Node()->Find("Claim"));
        RunUntil([] { return !Calendar(); });
    }

    Ref<SceneObject> _graph;
};

// The next day begins at ten on the following local date, however few or many hours away that is.
// A take at 09:00 waits 25 hours and not one, and a take at 10:00 waits exactly 24.
TEST_F(DailyBonusTest, TheNextDayStartsAtTenOnTheDevicesWallClock) {
    // Each zone puts the device's wall clock at a given time when the game clock shows 12:00 UTC.
    struct Case {
        std::string_view Zone;
        std::string_view TakenAt;
        int HoursToWait;
        int MinutesToWait;
    };
    // With +12:30 the local date has already changed when UTC shows noon: it is 00:30, and ten
    // o'clock of the day after is 33 h 30 min away. With +11:50 it is still 23:50, so the wait is
    // only 10 h 10 min.
    for (const Case& c : {Case{"+11:50", "23:50", 10, 10},
                          {"-03:00", "09:00", 25, 0},
                          {"+12:30", "00:30", 33, 30},
                          {"-02:00", "10:00", 24, 0}}) {
        Start(c.Zone);
        const DateTime now = DateTime::FromUnixSeconds(Resolve<ITimeProvider>()->GetUtcTime());
        EXPECT_EQ(now.ToLocalTime().ToString("HH:mm"), c.TakenAt) << c.Zone;
        const DateTime next = DailyBonusController::GetNextRewardUtcTime(now, now);
        // The seconds that the game ran before the take come off the wait.
        EXPECT_EQ(next - now + TimeSpan::FromSeconds(now.Second()),
                  TimeSpan::FromHours(c.HoursToWait) + TimeSpan::FromMinutes(c.MinutesToWait))
            << c.Zone;
        EXPECT_EQ(next.ToLocalTime().ToString("HH:mm:ss"), "10:00:00") << c.Zone;
    }
}

// Follows one player over two days: the first take late in the evening, a start one minute before
// ten, and a start just after it. The start-up step shows the calendar only in the last case, and
// only when no other window is in the way.
TEST_F(DailyBonusTest, DayOneTakenLateIsFollowedByDayTwoAfterTenNextMorning) {
    Start("+11:50");
    EXPECT_TRUE(Controller()->CheckReadiness()) << "a new player may take the first day";
    Await(RunStep());
    EXPECT_FALSE(Calendar()) << "but the start never offers it";

    ASSERT_TRUE(OpenThroughGraph());
    EXPECT_EQ(Calendar()->Bonuses->At(0)->State(), State::Current);
    const int gold = Gold()->Amount();
    // Tomorrow's tile and the last one both have to ignore the tap and leave the calendar open.
    for (int day : {2, 7}) {
        TapDay(Calendar(), day);
        RunSeconds(1);
        EXPECT_FALSE(Claim()) << "day " << day << " is not today's";
        EXPECT_TRUE(Calendar()->IsActive());
    }
    TakeItemDay(1);
    EXPECT_EQ(Gold()->Amount(), gold + 100);
    EXPECT_EQ(Data()->TakenRewards, 1);
    // Seconds are left out of the comparison, because they depend on how long the game ran before
    // the take.
    EXPECT_EQ(LocalTime(Data()->LastTakeUtcDate).substr(3, 5), "23:50");
    ASSERT_TRUE(Data()->NextTakeUtcDate);
    EXPECT_EQ(LocalTime(*Data()->NextTakeUtcDate), "02 10:00:00");

    // Roughly 10 h 10 min, less the seconds already played. Stopping 60 seconds short puts the
    // device at 09:59.
    const int untilTen = static_cast<int>((*Data()->NextTakeUtcDate - Data()->LastTakeUtcDate).TotalSeconds());
    KillAndStartLater(untilTen - 60);
    EXPECT_EQ(DateTimeUtility::DeviceLocalNow().ToString("HH:mm"), "09:59");
    EXPECT_EQ(Data()->TakenRewards, 1) << "the take was saved";
    EXPECT_EQ(Gold()->Amount(), gold + 100);
    Await(RunStep());
    EXPECT_FALSE(Calendar());

    // Covers the missing minute and one second more, since the moment itself does not yet count as
    // passed.
    KillAndStartLater(61);
    {
        // With a window open over the main screen, the start leaves the calendar for later.
        const auto day = New<ItemDailyBonusDef>();
        day->Icon = "Icons/Gold";
        day->ItemName = "dailybonus.item.gold";
        const auto other = Resolve<IWindowsService>()->GetScreen<ItemDailyBonusWindow>(day);
        other->Activate();
        RunSeconds(1);
        Await(RunStep());
        EXPECT_FALSE(Calendar());
        other->Destroy();
        RunSeconds(1);
    }
    // The step ends only after the calendar is done with, so it is awaited after the take;
    // awaiting it here would wait for a tap that never comes.
    const Task<> step = RunStep();
    RunUntil([] { return Calendar() && Calendar()->IsActive(); });
    RunSeconds(3);
    EXPECT_EQ(Calendar()->Bonuses->At(0)->State(), State::CompletedRecently);
    EXPECT_EQ(Calendar()->Bonuses->At(1)->State(), State::Current);
    TakeItemDay(2);
    Await(step);
    // 100 for the first day and 200 for the second, counted from the gold before either take.
    EXPECT_EQ(Gold()->Amount(), gold + 300);
    EXPECT_EQ(Data()->TakenRewards, 2);
}

// Moving the zone from +11:50 to -11:00 turns the wall clock back by 22 h 50 min, yet the stored
// moment is in UTC and must not move with it.
TEST_F(DailyBonusTest, TheGameClockNotTheDevicesDecidesWhenTheNextMomentHasPassed) {
    Start("+11:50");
    Controller()->MarkRewardAsTaken();
    const DateTime next = *Data()->NextTakeUtcDate;
    // The player moves the device's zone on; the stored moment stays, and only the game clock reaches it.
    SetDeviceTimeZone(*TimeZone::TryFind("-11:00"));
    EXPECT_EQ(Controller()->GetNextRewardUtcTime(), next);
    const int wait = static_cast<int>((next - Resolve<ITimeProvider>()->GetUtcDateTime()).TotalSeconds());
    // The shift moves the game clock alone. The comparison is strict: a shift of exactly the wait
    // is still too early, and one second more is enough.
    Resolve<ITimeProvider>()->SetTimeShift(wait);
    EXPECT_FALSE(Controller()->CheckReadiness()) << "at that very second it is still not time";
    Resolve<ITimeProvider>()->SetTimeShift(wait + 1);
    EXPECT_TRUE(Controller()->CheckReadiness());
    // The moment is one second in the past by now, hence -1; the tolerance allows for fractions
    // lost when the wait was cut to whole seconds.
    EXPECT_NEAR((*Controller()->GetNextRewardDeviceTime() - DateTimeUtility::DeviceLocalNow()).TotalSeconds(), -1, 1);

    // The testers' shortcut makes the next day ready at once, whatever moment was stored.
    Resolve<ITimeProvider>()->SetTimeShift(0);
    // Taking the shift away makes the day wait again, so the readiness that follows can come only
    // from the shortcut.
    EXPECT_FALSE(Controller()->CheckReadiness());
    Resolve<ICheatableDailyBonusController>()->SetReady();
    EXPECT_TRUE(Controller()->CheckReadiness());
}

// The saved record has no optional fields, so INT_MIN stands for a last take that never happened
// and 0 for a missing next moment. Restoring such a record must give a player without dates, not
// one who took a gift in the distant past.
TEST_F(DailyBonusTest, ASaveKeepsTheDaysAndANewPlayersRecordHoldsNoDates) {
    Start("+00:00");
    const DailyBonusesSave fresh = Data()->Save();
    EXPECT_EQ(fresh.TakenRewards, 0);
    EXPECT_EQ(fresh.LastTakeDate, INT_MIN);
    EXPECT_EQ(fresh.NextTakeDate, 0);
    Data()->Restore(fresh);
    EXPECT_FALSE(Data()->HasTakenAny()) << "the placeholder reads back as never";
    EXPECT_EQ(Controller()->GetNextRewardUtcTime(), std::nullopt);

    Controller()->MarkRewardAsTaken();
    // Copied before the kill, so the dates restored afterwards can be compared with those that
    // were current when the day was taken.
    const DailyBonusesSave taken = Data()->Save();
    KillAndStartLater(5);
    EXPECT_EQ(Data()->TakenRewards, 1);
    EXPECT_EQ(DateTimeUtility::ToUnixTime(Data()->LastTakeUtcDate), taken.LastTakeDate);
    EXPECT_EQ(DateTimeUtility::ToUnixTime(*Data()->NextTakeUtcDate), taken.NextTakeDate);

    // Seven taken of seven days leaves no next moment, although the save still held one.
    Data()->TakenRewards = 7;
    EXPECT_TRUE(Controller()->CheckAllRewardsTaken());
    EXPECT_EQ(Controller()->GetNextRewardUtcTime(), std::nullopt);
    EXPECT_EQ(Controller()->GetNextRewardDeviceTime(), std::nullopt);
}

// Seven tiles have six strips between them. Only the latest taken day is shown as recently
// completed, and the strip leading from it to the current day does not start out filled.
TEST_F(DailyBonusTest, TheCalendarShowsEachDaysStateAndTheStripBetweenThem) {
    struct Case {
        int Taken;
        std::vector<State> States;
        std::vector<bool> Filled;
        // One entry for each strip: the day its pin names, or 0 for no pin. The last strip carries
        // the 7 in all the cases, and the current day gets a pin on the strip that follows it.
        std::vector<int> Pins;
        bool Mascot;
    };
    const State C = State::Completed, R = State::CompletedRecently, T = State::Current, F = State::Future;
    for (const Case& c : {
             // With three taken, days 1 and 2 are completed, 3 is recent and 4 is current. The two
             // strips up to day 3 are filled, and the fourth strip holds the pin of day 4. With
             // six taken the current day is the seventh, so its pin and the closing one are the
             // same.
             Case{0, {T, F, F, F, F, F, F}, {false, false, false, false, false, false}, {1, 0, 0, 0, 0, 7}, false},
             Case{3, {C, C, R, T, F, F, F}, {true, true, false, false, false, false}, {0, 0, 0, 4, 0, 7}, false},
             Case{6, {C, C, C, C, C, R, T}, {true, true, true, true, true, false}, {0, 0, 0, 0, 0, 7}, true},
         }) {
        Start("+00:00");
        Data()->TakenRewards = c.Taken;
        const auto calendar = Resolve<IWindowsService>()->GetScreen<DailyBonusesWindow>();
        calendar->Activate();
        RunSeconds(4);
        std::vector<State> states;
        for (const Ref<DailyBonus>& tile : calendar->Bonuses->Items())
            states.push_back(tile->State());
        EXPECT_EQ(states, c.States) << c.Taken;
        std::vector<bool> filled;
        std::vector<int> pins;
        for (const Ref<DailyBonusProgressCell>& cell : calendar->ProgressCells->Items()) {
            filled.push_back(cell->IsInitiallyFilled);
            pins.push_back(cell->PinDayIndex);
            // The cell has just been added to the list, so its size is the cell's number from one;
            // the strip belongs to the day at its far end, which makes the first one day 2.
            EXPECT_EQ(cell->DayIndex, cell->IsLast ? 7 : static_cast<int>(filled.size()) + 1);
        }
        EXPECT_EQ(filled, c.Filled) << c.Taken;
        EXPECT_EQ(pins, c.Pins) << c.Taken;
        EXPECT_EQ(calendar->IsRightMascotVisible, c.Mascot) << c.Taken;
        // The number of taken days is also the zero-based index of the current tile, which is the
        // one to be focused.
        EXPECT_EQ(Ref(calendar->FocusedBonusProperty->GetValue()), Ref(calendar->Bonuses->At(c.Taken)->SceneObject()));
        calendar->Destroy();
        RunFrames(2);
    }
    // The cast forces a pin state outside the known ones, which the constructor must refuse.
    EXPECT_THROW(New<DailyBonusProgressCell>(2, false, false, static_cast<Pin>(3)), std::out_of_range);
}

// The first day asks for five taken days and a new player has none, so six days remain: six tiles,
// five strips, and the 200 of the second day in first place.
TEST_F(DailyBonusTest, ADayWhoseRestrictionsFailIsLeftOutAndTheRestMoveUp) {
    Start("+00:00", Days(R"({"$Type": "ItemDailyBonusDef", "ItemAmount": "never",
        "Restrictions": [{"$Type": "DailyBonusesTakenRestrictionDef", "Count": 5}], "Rewards": []})"));
    EXPECT_EQ(Data()->ActiveBonuses().size(), 6u);
    const Ref<DailyBonusesWindow> calendar = OpenThroughGraph();
    EXPECT_EQ(calendar->Bonuses->Count(), 6);
    EXPECT_EQ(calendar->ProgressCells->Count(), 5);
    EXPECT_EQ(calendar->Bonuses->At(0).As<ItemDailyBonus>()->ItemAmount, "200");
    // The total is that of the active days and not of the definitions, so six taken is everything
    // here.
    Data()->TakenRewards = 6;
    EXPECT_TRUE(Data()->AllRewardsTaken());
    Data()->TakenRewards = 5;
    EXPECT_FALSE(Data()->AllRewardsTaken()) << "with five taken the restricted day is active again";
}

// Neither a gift that was declined nor one that cannot be found may use up the day. In both cases
// the calendar closes and the count stays at zero.
TEST_F(DailyBonusTest, ATakeThatCannotEndClosesTheCalendarWithTheDayStillToTake) {
    // The claim window closed unclaimed.
    Start("+00:00");
    const int gold = Gold()->Amount();
    TapDay(OpenThroughGraph(), 1);
    RunUntil([] { return Claim() && Claim()->IsActive(); });
    RunSeconds(0.5);
    Pointer::Tap(Claim()->Node()->Find("Close"));
    RunUntil([] { return !Calendar(); });
    EXPECT_EQ(Data()->TakenRewards, 0);
    EXPECT_EQ(Gold()->Amount(), gold);

    // A box that the definitions lack.
    Start("+00:00", Days(R"({"$Type": "LootboxDailyBonusDef", "LootboxId": "Missing"})"));
    const Ref<DailyBonusesWindow> calendar = OpenThroughGraph();
    // Opening the calendar already reports the unknown box. TakeErrors also empties the list, so
    // the check after the tap sees only the error of the take itself.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find lootbox with id 'Missing'")));
    TapDay(calendar, 1);
    RunUntil([] { return !Calendar(); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to take lootbox reward. Lootbox not found.")));
    EXPECT_EQ(Data()->TakenRewards, 0);
}

TEST_F(DailyBonusTest, ABoxDayIsCountedWithTheSaveOfWhatItGives) {
    // Written before Start, because the boxes are read at the restart inside it.
    WriteContent("Defs/LootBoxes.json", R"({"LootBoxes": [{"Id": "Purse", "DropDefs": [
        {"Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 40}]}]}]})");
    Start("+00:00", Days(R"({"$Type": "LootboxDailyBonusDef", "LootboxId": "Purse"})"));
    const int gold = Gold()->Amount();
    TapDay(OpenThroughGraph(), 1);
    RunUntil([] { return !Calendar(); });
    // A box of gold has no pictures to show, which the opening reports once it has given and saved.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped no pictures")));
    EXPECT_EQ(Data()->TakenRewards, 1);
    // The kill follows at once, with nothing in between that could save again. If the count were
    // saved apart from the gold, a restart could pay the box a second time or lose it.
    KillAndStartLater(10);
    EXPECT_EQ(Data()->TakenRewards, 1);
    EXPECT_EQ(Gold()->Amount(), gold + 40);
    EXPECT_EQ(Resolve<LootBoxesData>()->Find("Purse")->OpenCount, 1);
}

// A box that gives nothing leaves the day open and its own open count at zero. An empty deck of
// lucky cards behaves differently: there the day does count.
TEST_F(DailyBonusTest, APictureDayWithNoPictureLeftToDrawStaysToTakeAndLogsNothing) {
    // As for a player who owns every untagged picture: the box draws from pictures that none are left of.
    WriteContent("Defs/LootBoxes.json", R"({"LootBoxes": [{"Id": "Pictures", "DropDefs": [
        {"Rewards": [{"$Type": "LevelsCountRewardDef", "Count": 2, "CollectionTag": "NoSuchAlbum"}]}]}]})");
    Start("+00:00", Days(R"({"$Type": "LootboxDailyBonusDef", "LootboxId": "Pictures"})"));
    TapDay(OpenThroughGraph(), 1);
    RunUntil([] { return !Calendar(); });
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Data()->TakenRewards, 0) << "the day is not taken without its gift";
    EXPECT_EQ(Resolve<LootBoxesData>()->Find("Pictures")->OpenCount, 0);
    KillAndStartLater(10);
    EXPECT_EQ(Data()->TakenRewards, 0);
}

TEST_F(DailyBonusTest, TheNextDaysReminderIsScheduledOnceHoweverManyQueuesRegisterIt) {
    // The daily bonus's own reminders among all that the scheduler collects.
    const auto Reminders = [] {
        const auto scheduler = Resolve<NotificationScheduler>();
        // Cancelling first makes each call collect from the start, so the result shows what is due
        // now and not what earlier calls left behind.
        scheduler->Cancel();
        scheduler->Schedule();
        std::vector<NotificationData> reminders;
        std::ranges::copy_if(scheduler->Collected(), std::back_inserter(reminders), [](const NotificationData& record) {
            return record.NotificationIdPrefsKey == DailyBonusNotificationProvider::Key;
        });
        return reminders;
    };
    Start("+03:00");
    EXPECT_THAT(Reminders(), testing::IsEmpty()) << "a new player has no next moment";
    OpenThroughGraph();
    TakeItemDay(1);
    // The start, the end of a picture and the end of a quest each register it.
    for (int run = 0; run < 3; ++run)
        Await(RootContainer().Create<TryScheduleDailyBonusNotification>()->RunAsync({}, {}));
    const std::vector<NotificationData> reminders = Reminders();
    // A single reminder after three registrations: running the step again must not add another.
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].ChannelId, "Gifts");
    EXPECT_EQ(reminders[0].Priority, 50);
    EXPECT_EQ(reminders[0].Limit, NotificationData::LimitStatus::Limit);
    // One hour after the gift becomes available at ten, in the device's zone.
    EXPECT_EQ(reminders[0].Time.ToString("HH:mm"), "11:00") << "the next day starts at ten, local time";
    EXPECT_THAT(reminders[0].Title,
                testing::AnyOf("Your daily gift is ready", "A new day, a new gift", "Don't miss today's gift"));
    EXPECT_FALSE(reminders[0].Text.empty());
    // Getting the key itself back would mean that the text had not been translated.
    EXPECT_NE(reminders[0].Text, "push.dailybonus.text");

    // Once every day is taken there is nothing to remind of.
    Data()->TakenRewards = 7;
    EXPECT_THAT(Reminders(), testing::IsEmpty());
}

/// A device that wants the game to ask for the permission before it does.
class AskingNotificationService final : public INotificationService {
public:
    void Initialize(Callback<void()>) override {}
    std::optional<std::string> GetRespondedNotificationData() override { return std::nullopt; }
    // Together with the refusal reported by IsAuthorizationGranted, this is the state in which the
    // game has to show its own prompt.
    bool IsAuthorizationRequestRequired() const override { return true; }
    Task<bool> RequestAuthorizationAsync() override { co_return true; }
    bool IsAuthorizationGranted() const override { return false; }
};

// First a declined gift, then a claimed one. Only the second may bring the prompt, and the
// calendar then stays until the prompt has been answered.
TEST_F(DailyBonusTest, WhereTheGameMustAskATakeEndsWithTheDailyBonusPrompt) {
    Start("+00:00");
    // Bound after Start, with no restart later in the test, so it stays the service in use to the
    // end.
    RootContainer().BindInstance(New<AskingNotificationService>()).As<INotificationService>();
    const auto prompt = [] { return Resolve<WindowManager>()->GetWindow<DailyBonusAskNotificationsWindow>(); };
    {
        // A take that ends unpaid asks nothing.
        const Ref<DailyBonusesWindow> unpaid = OpenThroughGraph();
        TapDay(unpaid, 1);
        RunUntil([] { return Claim() && Claim()->IsActive(); });
        RunSeconds(0.5);
        Pointer::Tap(Claim()->Node()->Find("Close"));
        // Asks the kept window itself whether it is gone, so a calendar opened later cannot be
        // mistaken for it.
        RunUntil([&] { return unpaid->IsDestroyed(); });
        RunSeconds(1);
        EXPECT_FALSE(prompt());
    }
    _graph = nullptr;
    const Ref<DailyBonusesWindow> calendar = OpenThroughGraph();
    TapDay(calendar, 1);
    RunUntil([] { return Claim() && Claim()->IsActive(); });
    RunSeconds(0.5);
    Pointer::Tap(Claim()->Node()->Find("Claim"));
    RunUntil([&] { return prompt() && prompt()->State() == VisibilityState::Visible; });
    EXPECT_EQ(Data()->TakenRewards, 1) << "the day is counted before the prompt";
    EXPECT_EQ(prompt()->Source, "dailybonus");
    EXPECT_EQ(prompt()->TitleLocalizationKey(), "ui.asknotificationswindow.dailybonus.title");
    EXPECT_FALSE(calendar->IsDestroyed()) << "the calendar waits for the answer";
    // Input is locked while windows change, and a tap made in that time would be lost.
    RunUntil([] { return !Resolve<IInputService>()->IsLocked(); });
    Pointer::Tap(prompt()->Node()->Find("Cancel"));
    RunSeconds(1);
    EXPECT_FALSE(prompt());
    // Declining is an answer too, and it lets the calendar go just as consent would end the wait.
    EXPECT_TRUE(calendar->IsDestroyed());
}

TEST_F(DailyBonusTest, TheCalendarClosesOnlyOnceTheClaimedItemsHaveFlown) {
    Start("+00:00");
    const Ref<DailyBonusesWindow> calendar = OpenThroughGraph();
    TapDay(calendar, 1);
    RunUntil([] { return Claim() && Claim()->IsActive(); });
    RunSeconds(0.5);
    Pointer::Tap(Claim()->Node()->Find("Claim"));
    // While the gold flies, the main screen shows the gold counter and nothing else, so this set
    // of elements marks the flight.
    RunUntil([] { return Main()->Elements()->VisibleElements() == MainScreenElementType::Gold; });
    EXPECT_FALSE(calendar->IsDestroyed()) << "the gold is still flying";
    RunUntil([&] { return calendar->IsDestroyed(); });
    EXPECT_NE(Main()->Elements()->VisibleElements(), MainScreenElementType::Gold)
        << "the flight ended before the calendar closed";
    EXPECT_EQ(Data()->TakenRewards, 1);
}

/// A lucky day whose four cards draw from pictures of `tag`, paid by ads of `placement`.
std::string LuckyDay(std::string_view tag, std::string_view placement) {
    // The arguments come in the order of the text, placement before tag, which is the reverse of
    // the parameters. An empty tag draws from the untagged pictures.
    return fmt::format(R"({{"$Type": "LuckyPaintingDailyBonusDef", "LuckyPainting": {{"AdPlacementId": "{}",
        "Drop": {{"$Type": "LuckyPaintingRewardsDef", "Count": 4, "CollectionTag": "{}"}}}}}})",
                       placement, tag);
}

TEST_F(DailyBonusTest, TheFirstCardOfALuckyDayPaysItsOwnPictureAndCountsTheDay) {
    // A placement that the definitions lack only takes the offer of the other cards away.
    Start("+00:00", Days(LuckyDay("", "NoSuchPlacement")));
    // Five pictures for four cards, so the deck is full and one picture stays out of it.
    for (int idx = 0; idx < 5; ++idx) {
        const std::string id = "spare" + std::to_string(idx);
        Resolve<LevelsData>()->Add(900 + idx, TestPictures::Def(id), TestPictures::File({2, 2}));
    }
    TapDay(OpenThroughGraph(), 1);
    const auto cards = [] { return Resolve<WindowManager>()->GetWindow<LuckyPaintingDailyBonusWindow>(); };
    RunUntil([&] { return cards() && cards()->IsActive(); });
    RunSeconds(3);
    EXPECT_FALSE(cards()->IsAdAvailableProperty->GetValue());
    // Discards what has been logged up to here, as the unknown placement is not what this test is
    // about.
    TakeErrors();
    ASSERT_EQ(cards()->Items->Count(), 4);
    // Noted before the tap, so the picture paid can be compared with the card that was chosen and
    // not merely counted.
    const std::string pickedId = cards()->Items->At(2)->Id;
    Pointer::Tap(cards()->Items->At(2)->SceneObject());
    RunSeconds(2);
    EXPECT_EQ(Data()->TakenRewards, 1);
    EXPECT_TRUE(cards()->IsPickedProperty->GetValue());
    EXPECT_EQ(cards()->Items->SelectedIndex(), 2);
    Pointer::Tap(cards()->Items->At(0)->SceneObject());
    RunSeconds(1);
    EXPECT_EQ(cards()->Items->SelectedIndex(), 2) << "a second tap does nothing";
    EXPECT_EQ(Data()->TakenRewards, 1);

    {
        const LevelList owned = Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Items();
        // The id is used as a projection, so the count is of owned pictures with exactly the
        // picked id. The next check makes sure that no other card was paid along with it.
        EXPECT_EQ(std::ranges::count(owned, pickedId, [](const Ref<LevelData>& level) { return level->Def->Id; }), 1);
        EXPECT_EQ(std::ranges::count_if(
                      owned, [](const Ref<LevelData>& level) { return level->Def->Id.starts_with("spare"); }),
                  1)
            << "the other cards stay for the ad";
    }

    Pointer::Tap(cards()->Node()->Find("TakeOne"));
    RunUntil([&] { return !cards() && !Calendar(); });
    KillAndStartLater(5);
    EXPECT_EQ(Data()->TakenRewards, 1) << "the pick was saved with the day";
}

// The pick pays one picture and the ad the other three, while the day is counted at the pick and
// not again for the ad.
TEST_F(DailyBonusTest, AWatchedAdGivesTheOtherCardsAndTheDayStaysCountedOnce) {
    Start("+00:00", Days(LuckyDay("", "FreeLootBox")));
    // Ads have to be initialised and given some frames before the placement can offer one.
    Resolve<IAdsControllerConfigurator>()->Initialize();
    RunFrames(5);
    for (int idx = 0; idx < 4; ++idx)
        Resolve<LevelsData>()->Add(900 + idx, TestPictures::Def("spare" + std::to_string(idx)),
                                   TestPictures::File({2, 2}));
    TapDay(OpenThroughGraph(), 1);
    const auto cards = [] { return Resolve<WindowManager>()->GetWindow<LuckyPaintingDailyBonusWindow>(); };
    RunUntil([&] { return cards() && cards()->IsActive(); });
    RunSeconds(3);
    EXPECT_TRUE(cards()->IsAdAvailableProperty->GetValue());
    Pointer::Tap(cards()->Items->At(0)->SceneObject());
    RunSeconds(2);
    Pointer::Tap(cards()->Node()->Find("TakeAll"));
    // Long enough for the ad's bar to fill; closed sooner, it would pay nothing. The ad is the
    // last root of the scene, and its close button is looked up there.
    RunSeconds(5.5);
    Pointer::Tap(Scene::Current().Roots().back()->Find("Close"));
    RunUntil([&] { return !cards() && !Calendar(); });
    const LevelList owned = Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Items();
    EXPECT_EQ(
        std::ranges::count_if(owned, [](const Ref<LevelData>& level) { return level->Def->Id.starts_with("spare"); }),
        4);
    EXPECT_EQ(Data()->TakenRewards, 1);
}

// Both kinds of picture are present, so a draw that ignored the tag would show up as a "spare"
// card or an owned "spare" picture.
TEST_F(DailyBonusTest, TheLuckyDayDrawsOnlyItsTagAndAnAbortedAdGivesNothing) {
    Start("+00:00", Days(LuckyDay("Clover", "FreeLootBox")));
    Resolve<IAdsControllerConfigurator>()->Initialize();
    RunFrames(5);
    for (int idx = 0; idx < 4; ++idx) {
        Resolve<LevelsData>()->Add(900 + idx, TestPictures::Def("clover" + std::to_string(idx), "Clover"),
                                   TestPictures::File({2, 2}));
        Resolve<LevelsData>()->Add(910 + idx, TestPictures::Def("spare" + std::to_string(idx)),
                                   TestPictures::File({2, 2}));
    }
    const auto owned = [](std::string_view prefix) {
        const LevelList levels = Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Items();
        return std::ranges::count_if(levels,
                                     [&](const Ref<LevelData>& level) { return level->Def->Id.starts_with(prefix); });
    };
    // Tagged pictures are kept out of the common pool, or another box could use them up before the
    // lucky day.
    EXPECT_THAT(Resolve<ILevelsCollectionController>()->GetAllNotCollectedLevels(),
                testing::Not(testing::Contains(
                    testing::Truly([](const Ref<LevelData>& level) { return level->Def->Id.starts_with("clover"); }))))
        << "the other draws never reach the tag";

    TapDay(OpenThroughGraph(), 1);
    const auto cards = [] { return Resolve<WindowManager>()->GetWindow<LuckyPaintingDailyBonusWindow>(); };
    RunUntil([&] { return cards() && cards()->IsActive(); });
    RunSeconds(3);
    ASSERT_EQ(cards()->Items->Count(), 4);
    for (const Ref<LuckyPaintingItem>& card : cards()->Items->Items())
        EXPECT_TRUE(card->Id.starts_with("clover")) << card->Id;
    Pointer::Tap(cards()->Items->At(1)->SceneObject());
    // Two frames are far too short for the animation, so the picture must have been paid at the
    // tap itself. Closing the game during the turn then cannot cost the player the card.
    RunFrames(2);
    EXPECT_EQ(owned("clover"), 1) << "paid before the card has turned";
    RunSeconds(2);
    ASSERT_EQ(owned("clover"), 1);

    // Closed before its bar fills, the ad pays nothing, even after the wait for a late reward.
    Pointer::Tap(cards()->Node()->Find("TakeAll"));
    RunSeconds(1);
    Pointer::Tap(Scene::Current().Roots().back()->Find("Close"));
    RunSeconds(3);
    // After an aborted ad the window stays open with the same pick, and the player can still leave
    // with the one card.
    ASSERT_TRUE(cards());
    EXPECT_TRUE(cards()->IsActive());
    EXPECT_EQ(cards()->Items->SelectedIndex(), 1);
    EXPECT_EQ(owned("clover"), 1);
    EXPECT_EQ(owned("spare"), 0);

    Pointer::Tap(cards()->Node()->Find("TakeOne"));
    RunUntil([&] { return !cards() && !Calendar(); });
    EXPECT_EQ(owned("clover"), 1);
    EXPECT_EQ(Data()->TakenRewards, 1);
}

// Two pictures make two cards instead of a deck padded with repeats or blanks, and the second card
// still pays the picture it stands for.
TEST_F(DailyBonusTest, FewerPicturesOfTheTagThanCardsDealASmallerDeck) {
    Start("+00:00", Days(LuckyDay("Clover", "FreeLootBox")));
    for (int idx = 0; idx < 2; ++idx)
        Resolve<LevelsData>()->Add(900 + idx, TestPictures::Def("clover" + std::to_string(idx), "Clover"),
                                   TestPictures::File({2, 2}));
    TapDay(OpenThroughGraph(), 1);
    const auto cards = [] { return Resolve<WindowManager>()->GetWindow<LuckyPaintingDailyBonusWindow>(); };
    RunUntil([&] { return cards() && cards()->IsActive(); });
    RunSeconds(3);
    ASSERT_EQ(cards()->Items->Count(), 2);
    const std::string pickedId = cards()->Items->At(1)->Id;
    Pointer::Tap(cards()->Items->At(1)->SceneObject());
    RunSeconds(2);
    const LevelList owned = Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Items();
    EXPECT_EQ(std::ranges::count(owned, pickedId, [](const Ref<LevelData>& level) { return level->Def->Id; }), 1)
        << "the card pays its own picture";
    EXPECT_EQ(Data()->TakenRewards, 1);
}

// With no picture under the tag there is no card to pick, so the window needs another way out.
// Closing it counts the day without paying, or the player would meet the same empty deck again.
TEST_F(DailyBonusTest, AnEmptyDeckOffersACloseAndTheDayCountsUnpaid) {
    Start("+00:00", Days(LuckyDay("NoSuchAlbum", "FreeLootBox")));
    const int gold = Gold()->Amount();
    TapDay(OpenThroughGraph(), 1);
    const auto cards = [] { return Resolve<WindowManager>()->GetWindow<LuckyPaintingDailyBonusWindow>(); };
    RunUntil([&] { return cards() && cards()->IsActive(); });
    RunSeconds(1);
    EXPECT_TRUE(cards()->IsDeckEmpty);
    // The back button has to work as well, since no pick will ever come to release it.
    EXPECT_FALSE(Resolve<BackButtonHandler>()->IsLocked());
    Pointer::Tap(cards()->Node()->Find("Empty/Close"));
    RunUntil([&] { return !cards() && !Calendar(); });
    EXPECT_EQ(Data()->TakenRewards, 1);
    EXPECT_EQ(Gold()->Amount(), gold);
}

} // namespace
} // namespace TansyBrook
