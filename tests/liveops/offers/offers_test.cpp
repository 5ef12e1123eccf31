/*
 * Checks when an offer may pop up and who opens it. The first tests work on the offer's data
 * alone: its counters, its dates, its save and the life of the starter pack. The OffersTest ones
 * run the queue steps, the pop-up controller and the graph action over a small catalogue, with a
 * TestOfferWindow in place of the real window. Such a window stays unanswered until the test calls
 * Answer, which shows whether the next offer waits. RunSeconds lets the game run, while
 * SkipSeconds moves the clock ahead at once, as the delays between showings need.
 */
#include "catalogue/collections/levels_collection_data.h"
#include "core/time/time_provider.h"
#include "defs/liveops/offer_event_def.h"
#include "liveops/events/events_controller.h"
#include "liveops/offers/auto_offer_popups.h"
#include "liveops/offers/offer_windows.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "model/player/in_apps_data.h"
#include "model/player/time_restrictions.h"
#include "model/quests/tutorials_data.h"
#include "persistence/game_state_controller.h"
#include "quests/tutorial/tutorial.h"
#include "runtime/types/describe.h"
#include "support/model_test.h"
#include "support/store_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

/// An offer window that answers when the test says so.
struct TestOfferWindow final : IOfferEventWindow {
    // Pending until the test sets Result, so whoever opened the window is held at this point as if
    // the player were still looking at it.
    Task<OfferEventWindowResult> UntilResult() override { return Result.GetTask(); }

    std::string OfferId;
    TaskSource<OfferEventWindowResult> Result;
};
DESCRIBE(TestOfferWindow) {}

// Refuses under all conditions, so a test can see a restriction block an offer whose counter and
// delay would let it through.
struct ClosedRestrictionDef final : RestrictionDef {
    bool IsPasses() const override { return false; }
};
DESCRIBE(ClosedRestrictionDef, RestrictionDef) {}

namespace {

// The restriction goes to the offer's own definition, which decides about pop-ups. The one on the
// record is a different list, and the duration is read from that.
Ref<OfferEventData> MakeOffer(int period, int maxCount, int delay, RestrictionList restriction = {}) {
    const auto def = New<OfferEventDef>();
    def->PopupPeriod = period;
    def->PopupMaxCount = maxCount;
    def->MinimalDelaySeconds = delay;
    def->Restriction = std::move(restriction);
    const auto record = New<EventRecordDef>();
    record->Id = "Offer";
    record->Event = def;
    return New<OfferEventData>(0, record, def);
}

// Returns the base type, so that the lower and the upper bound can go into the same list of
// restrictions.
Ref<RestrictionDef> Date(Ref<DateTimeRestrictionDef> restriction, const std::string& date) {
    restriction->UtcDateTime = date;
    return restriction;
}

using OfferEventDataTest = ModelTest;

// The rows show three conditions that must all hold: the counter is a multiple of the period, it
// is below the maximum, and the delay since the last showing has passed.
TEST_F(OfferEventDataTest, APopupIsDueByItsCounterItsMaximumAndItsDelay) {
    constexpr int t = 1'000'000;
    struct Case {
        int Period, MaxCount, Delay, Counter, LastShown, Now;
        bool IsDue;
    };
    // A maximum of 0 acts like 1: due at counter 0, no more at 1. The delay includes its end, so
    // with 60 seconds the offer is not due after 59 but is after 60. With a period of 2, counter 1
    // is not due and counter 2 is.
    for (const Case& c : std::initializer_list<Case>{{1, 3, 0, 0, 0, t, true},
                                                     {1, 3, 0, 2, t, t, true},
                                                     {1, 3, 0, 3, t, t, false},
                                                     {1, 0, 0, 0, 0, t, true},
                                                     {1, 0, 0, 1, t, t, false},
                                                     {1, 1, 0, 1, t, t, false},
                                                     {2, 9, 0, 1, t, t, false},
                                                     {2, 9, 0, 2, t, t, true},
                                                     {1, 9, 60, 1, t, t + 59, false},
                                                     {1, 9, 60, 1, t, t + 60, true},
                                                     {1, 9, 60, 0, 0, t, true}}) {
        const Ref<OfferEventData> offer = MakeOffer(c.Period, c.MaxCount, c.Delay);
        offer->SetPopupCounter(c.Counter);
        // The time of the last showing is put in by way of the save: write the offer, change the
        // entry, restore from it. The list is optional and must have a value, if an empty one, for
        // front() to find the entry that Save adds.
        EventsSave save{.OfferEvents = std::vector<OfferEventSave>()};
        offer->Save(save);
        save.OfferEvents->front().LastPopupTimestampUtc = c.LastShown;
        const auto restored = New<OfferEventData>(save.OfferEvents->front(), offer->RecordDef(), offer->Def());
        EXPECT_EQ(restored->NeedToShowPopup(c.Now), c.IsDue)
            << "period " << c.Period << ", max " << c.MaxCount << ", delay " << c.Delay << ", counter " << c.Counter
            << ", at " << c.Now - c.LastShown << " s";
    }

    // By its numbers this offer is due: counter 0 of 3 and no delay. The restriction alone holds
    // it back.
    EXPECT_FALSE(MakeOffer(1, 3, 0, {New<ClosedRestrictionDef>()})->NeedToShowPopup(t))
        << "its own restrictions block the pop-up";

    const Ref<OfferEventData> offer = MakeOffer(2, 9, 0);
    // One call raises the counter and notes the time, the two values that the next check depends
    // on.
    offer->IncrementDisplaysCounter(t);
    EXPECT_EQ(offer->PopupCounter(), 1);
    EXPECT_EQ(offer->LastPopupTimestampUtc(), t);
    // Counter 1 is not a multiple of 2, and neither asking nor the 1000 seconds change that;
    // another showing, such as a tap, has to raise it.
    EXPECT_FALSE(offer->NeedToShowPopup(t + 1000)) << "checks don't count, only showings";
    EventsSave save{.OfferEvents = std::vector<OfferEventSave>()};
    offer->Save(save);
    // Compares the text, so a renamed, missing or reordered field is noticed. Players' saves hold
    // these names, and a change would lose their counters.
    EXPECT_EQ(ToJson(save.OfferEvents->front()).Dump(),
              R"({"DefId":"Offer","PopupCounter":1,"EndTime":0,"LastPopupTimestampUtc":1000000})");
}

TEST_F(OfferEventDataTest, TheDurationIsTheCalendarWindowOfItsRecord) {
    const Ref<OfferEventData> offer = MakeOffer(1, 1, 0);
    // The bound is set on the record, not on the offer's definition.
    offer->RecordDef()->Restriction = {Date(New<DateTimeGreaterOrEqualToRestrictionDef>(), "01.03.2027 00:00:00")};
    // With no upper bound there is no span to measure, and the answer is zero and not an error.
    EXPECT_EQ(offer->GetDuration(), TimeSpan()) << "one end only";
    offer->RecordDef()->Restriction.push_back(Date(New<DateTimeLessOrEqualToRestrictionDef>(), "08.03.2027 00:00:00"));
    // The dates are day first: 1 March to 8 March is 7 days. Read month first they would lie
    // months apart.
    EXPECT_EQ(offer->GetDuration(), TimeSpan::FromDays(7));
}

TEST_F(OfferEventDataTest, TheStarterPackStartsAfterThreePicturesForTwoDaysAndOnlyOnce) {
    const auto running = [] {
        std::vector<std::string> ids;
        for (const Ref<IEventData>& event : *Resolve<EventsData>()->Events)
            ids.push_back(event->RecordDef()->Id);
        return ids;
    };
    const Ref<IEventsController> events = Resolve<IEventsController>();
    // One level short, to show that the pack starts at exactly three.
    Resolve<LevelsCollectionData>()->Stats.Completed = 2;
    events->UpdateEvents();
    EXPECT_THAT(running(), testing::Not(testing::Contains("StarterPackOfferEvent")));

    Resolve<LevelsCollectionData>()->Stats.Completed = 3;
    events->UpdateEvents();
    const auto pack = Resolve<EventsData>()->FindEvent("StarterPackOfferEvent").As<OfferEventData>();
    ASSERT_NE(pack, nullptr);
    // Counted from the update that started it: 2 * 86400 = 172800 seconds, with no time passing in
    // between.
    EXPECT_EQ(pack->EndTime(), Now() + 2 * 86400);
    EXPECT_EQ(pack->Def()->ProductId, "com.varnholtgames.thimblecourt.starterpack");
    EXPECT_TRUE(pack->NeedToShowPopup(Now()));

    // Unbought, it ends at its time and does not come back.
    SkipSeconds(2 * 86400 + 1);
    // Three levels are still complete, so the condition to start is still met; the pack has to
    // stay away all the same, and its id is now among the expired events.
    events->UpdateEvents();
    EXPECT_THAT(running(), testing::Not(testing::Contains("StarterPackOfferEvent")));
    EXPECT_THAT(Resolve<EventsData>()->ExpiredEvents, testing::ElementsAre("StarterPackOfferEvent"));
}

TEST_F(OfferEventDataTest, AStarterPackBoughtJustBeforeAKillEndsAtTheNextStart) {
    // Looks the pack up anew at each call, because the restart replaces the events data and an
    // object kept from before would tell nothing about the new run.
    const auto pack = [] { return Resolve<EventsData>()->FindEvent("StarterPackOfferEvent"); };
    Resolve<LevelsCollectionData>()->Stats.Completed = 3;
    Resolve<IEventsController>()->UpdateEvents();
    ASSERT_NE(pack(), nullptr);
    // The purchase was recorded, and the game killed before the offer heard of it.
    Resolve<InAppsData>()->Purchases.push_back({"com.varnholtgames.thimblecourt.starterpack", Now(), "t1"});
    SaveAndRestart(5);
    ASSERT_NE(pack(), nullptr) << "restored as it was saved";
    // Restoring does not judge the offer; the first update after it compares the offer with the
    // purchases and ends it.
    Resolve<IEventsController>()->UpdateEvents();
    EXPECT_EQ(pack(), nullptr);
    EXPECT_THAT(Resolve<EventsData>()->ExpiredEvents, testing::ElementsAre("StarterPackOfferEvent"));
}

/// Two offers of the main screen, the first at most twice and a minute apart, one of the adventure, and one whose
/// product is not in the definitions.
constexpr char Catalogue[] = R"({
    "Groups": {"All": {"$Type": "DefaultEventGroupDef"}},
    "Records": [
        {"Id": "First", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 86400},
         "Placements": ["Meta"],
         "Event": {"$Type": "OfferEventDef", "ProductId": "gold_small", "PopupPeriod": 1, "PopupMaxCount": 2,
                   "MinimalDelaySeconds": 60}},
        {"Id": "Second", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"}, "Placements": ["meta"],
         "Event": {"$Type": "OfferEventDef", "ProductId": "gold_medium", "PopupPeriod": 1, "PopupMaxCount": 1}},
        {"Id": "Trip", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"}, "Placements": ["Adventure"],
         "Event": {"$Type": "OfferEventDef", "ProductId": "gold_large", "PopupPeriod": 1, "PopupMaxCount": 5}},
        {"Id": "Lost", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"}, "Placements": [],
         "Event": {"$Type": "OfferEventDef", "ProductId": "no_such_product", "PopupPeriod": 1}}]})";

// Runs the real controllers and replaces just the step that opens a window, so the order, the
// pauses and the counters under test are the game's own.
class OffersTest : public StoreTest {
protected:
    OffersTest() {
        // The opener is shared by the whole program and holds this fixture, so the destructor must
        // take it back. Its two expectations are checked at each opening and prove that the steps
        // and the controller open windows as automatic.
        OfferEventWindowsHelper::SetGenericWindowOpener([this](IWindowsService&, const Ref<OfferEventData>& offer,
                                                               bool isOpenedAutomatically, const std::string& context) {
            EXPECT_TRUE(isOpenedAutomatically);
            EXPECT_EQ(context, "auto");
            const auto window = New<TestOfferWindow>();
            window->OfferId = offer->RecordDef()->Id;
            Windows.push_back(window);
            // The task is already complete: the window counts as opened at once, and the waiting
            // is all on its answer.
            return TaskFromResult(Ref<IOfferEventWindow>(window));
        });
        // Must come before Start, which loads the events from this file.
        WriteContent("Defs/Events.json", Catalogue);
        Start();
    }
    // Also clears an opener that a test has put in place of the fixture's.
    ~OffersTest() override { OfferEventWindowsHelper::SetGenericWindowOpener({}); }

    // Empties the list first, so after a restart the indices for Answer begin at 0 again. A pop-up
    // controller is off after a start until the test switches it on.
    void Start(std::string_view store = "{}") {
        Windows.clear();
        StartStore(store);
        Events()->UpdateEvents();
    }
    // Lets a delay run out without the controller's checks that as many seconds of RunSeconds
    // would bring.
    void SkipSeconds(int seconds) {
        DeviceClock().Advance(seconds);
        RunFrames();
    }
    static Ref<IEventsController> Events() { return Resolve<IEventsController>(); }
    static Ref<AutoOfferPopupController> Popups() { return Resolve<AutoOfferPopupController>(); }
    // Searches the running offers only, so null means ended or never started.
    static Ref<OfferEventData> Offer(const std::string& id) {
        for (const Ref<OfferEventData>& offer : Events()->GetEvents<OfferEventData>()) {
            if (offer->RecordDef()->Id == id)
                return offer;
        }
        return nullptr;
    }
    // Only for an offer that is running, since the counter is read from the offer itself.
    static int Shown(const std::string& id) { return Offer(id)->PopupCounter(); }
    // In the order of opening, answered windows included, so an offer shown twice is listed twice.
    std::vector<std::string> Opened() const {
        std::vector<std::string> ids;
        for (const Ref<TestOfferWindow>& window : Windows)
            ids.push_back(window->OfferId);
        return ids;
    }
    // An index without a window throws from at() and fails the test. The frame afterwards lets the
    // code that waits for the answer go on.
    void Answer(size_t index) {
        Windows.at(index)->Result.SetResult(OfferEventWindowResult::Closed);
        RunFrames(1);
    }

    // Answered windows stay in the list; its size is the number of openings since the last start.
    std::vector<Ref<TestOfferWindow>> Windows;
};

TEST_F(OffersTest, TheQueueStepShowsTheDueOffersOfItsScreenOneAfterAnother) {
    // The step is started and not awaited, for it cannot end before the test has answered both
    // windows.
    const Task<> step = RootContainer().Create<ShowOffersWindowTask>(std::string("Meta"))->RunAsync({}, {});
    RunFrames(2);
    EXPECT_THAT(Opened(), testing::ElementsAre("First"));
    Answer(0);
    // Second is placed on "meta" and the step asks for "Meta".
    EXPECT_THAT(Opened(), testing::ElementsAre("First", "Second")) << "the placement ignores case";
    EXPECT_FALSE(step.IsCompleted());
    Answer(1);
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(Shown("First"), 1);
    EXPECT_EQ(Shown("Trip"), 0) << "an adventure offer waits for its screen";

    // Only the named offer, when due; one that is not running does nothing.
    SkipSeconds(60);
    // Can be awaited directly: with no such offer there is no window to wait for.
    Await(RootContainer().Create<ShowOfferWindowTask>(std::string("Nobody"), std::string("auto"))->RunAsync({}, {}));
    const Task<> one =
        RootContainer().Create<ShowOfferWindowTask>(std::string("Second"), std::string("auto"))->RunAsync({}, {});
    RunFrames(2);
    EXPECT_TRUE(one.IsCompleted()) << "shown once, its maximum";
    const Task<> again =
        RootContainer().Create<ShowOfferWindowTask>(std::string("First"), std::string("auto"))->RunAsync({}, {});
    RunFrames(2);
    // Nothing came from the request for Second, and First, at 1 of 2 with its minute over, opened
    // again.
    EXPECT_THAT(Opened(), testing::ElementsAre("First", "Second", "First"));
    Answer(2);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(Shown("First"), 2);
}

// All three ways to an automatic showing are tried. A showing counted here would use up one that
// the player never saw, and Second has just one.
TEST_F(OffersTest, WithTheStoreNotReadyNothingOpensAndNothingCounts) {
    Start(R"({"FailToStart": true})");
    Await(RootContainer().Create<ShowOffersWindowTask>(std::string("Meta"))->RunAsync({}, {}));
    Await(RootContainer().Create<ShowOfferWindowTask>(std::string("First"), std::string("auto"))->RunAsync({}, {}));
    Popups()->SetEnabled(true);
    // Time for several of the controller's checks, which come about a second apart.
    RunSeconds(3);
    EXPECT_THAT(Opened(), testing::IsEmpty());
    EXPECT_EQ(Shown("First"), 0);
    EXPECT_EQ(Shown("Second"), 0);
}

TEST_F(OffersTest, PopupsOpenOneAtATimeAndKeepTheirRulesAcrossRestarts) {
    // Fixes the starting point: with just the main screen open a pop-up may be forced, as the next
    // line expects.
    EXPECT_EQ(Resolve<WindowManager>()->OpenedWindowsCount(), 1) << "the bare main screen is one window";
    EXPECT_TRUE(Popups()->CanForcePopup());
    EXPECT_FALSE(Popups()->IsEnabled());
    RunSeconds(2);
    EXPECT_THAT(Opened(), testing::IsEmpty()) << "off until the queues switch them on";

    Popups()->SetEnabled(true);
    // The first check comes about a second after switching on, and 1.1 leaves a little room.
    RunSeconds(1.1);
    EXPECT_THAT(Opened(), testing::ElementsAre("First"));
    RunSeconds(3);
    EXPECT_THAT(Opened(), testing::ElementsAre("First")) << "the next waits for the window's answer";
    Answer(0);
    // Between two offers of one pass the controller pauses: 0.2 seconds after the answer nothing
    // has opened, at 0.3 the second has.
    RunSeconds(0.2);
    EXPECT_EQ(Windows.size(), 1u);
    RunSeconds(0.1);
    EXPECT_THAT(Opened(), testing::ElementsAre("First", "Second"));
    Answer(1);
    RunSeconds(5);
    // Five seconds hold several checks, so it is the rules that stop both offers and not a check
    // still to come.
    EXPECT_EQ(Windows.size(), 2u) << "the first waits a minute, the second reached its maximum";
    EXPECT_EQ(Shown("Trip"), 0);
    EXPECT_EQ(Shown("Lost"), 0) << "a record without placements shows on no screen";

    // The counters and the time of the last showing outlive a restart.
    Resolve<IGameStateController>()->Save(true);
    Start();
    EXPECT_EQ(Shown("First"), 1);
    EXPECT_EQ(Shown("Second"), 1);
    // Switched on again, as the setting belongs to the run and is not among the things saved.
    Popups()->SetEnabled(true);
    RunSeconds(3);
    EXPECT_THAT(Opened(), testing::IsEmpty()) << "still within the minute";
    SkipSeconds(60);
    RunSeconds(1.1);
    EXPECT_THAT(Opened(), testing::ElementsAre("First"));
    Answer(0);
    // Twice the delay, so that only the maximum can still hold the first offer back.
    SkipSeconds(120);
    RunSeconds(2);
    EXPECT_EQ(Windows.size(), 1u) << "the first reached its maximum of two";
    EXPECT_EQ(Shown("First"), 2);
}

TEST_F(OffersTest, NoPopupBreaksIntoALesson) {
    // A lesson counts as playing as long as this is set; it need not run for the controller to
    // hold back.
    Resolve<TutorialsData>()->PlayingTutorial = RootContainer().Create<Tutorial>(New<TutorialDef>());
    EXPECT_FALSE(Popups()->CanForcePopup());
    Popups()->SetEnabled(true);
    RunSeconds(2);
    EXPECT_THAT(Opened(), testing::IsEmpty());
    // The controller was never switched off. It goes on checking during the lesson, so the first
    // offer comes within about a second of its end.
    Resolve<TutorialsData>()->PlayingTutorial = nullptr;
    RunSeconds(1.1);
    EXPECT_THAT(Opened(), testing::ElementsAre("First"));
}

TEST_F(OffersTest, SwitchedOffOrBlockedAPassShowsNothingMore) {
    Popups()->SetEnabled(true);
    RunSeconds(1.1);
    ASSERT_THAT(Opened(), testing::ElementsAre("First"));
    // Switched off in the middle of a pass. The window already open keeps its place, but after its
    // answer the pass must not go on to Second.
    Popups()->SetEnabled(false);
    Answer(0);
    RunSeconds(3);
    EXPECT_EQ(Windows.size(), 1u) << "switched off while the window was open";
    EXPECT_EQ(Shown("Second"), 0);

    // An offer that has ended meanwhile is skipped, though the list of the main screen still has it.
    Popups()->GetEvents();
    Resolve<EventsData>()->Events->Remove(Offer("Second"));
    // Makes First due again at 1 of 2, so the pass has something to show and must also get past
    // the removed offer.
    SkipSeconds(60);
    Popups()->SetEnabled(true);
    RunSeconds(1.1);
    EXPECT_THAT(Opened(), testing::ElementsAre("First", "First"));
    Answer(1);
    RunSeconds(2);
    // First has now reached its maximum of two and Second is gone.
    EXPECT_EQ(Windows.size(), 2u);
}

// A pass may last longer than a second while its windows are open. If the second were counted from
// the start of the pass, a player who closed the last window could get a new one at once.
TEST_F(OffersTest, AfterAPassThatShowedAnythingTheNextCheckComesAFullSecondLater) {
    Popups()->SetEnabled(true);
    RunSeconds(1.1);
    ASSERT_THAT(Opened(), testing::ElementsAre("First"));
    RunSeconds(0.5);
    Answer(0);
    RunSeconds(0.3);
    ASSERT_THAT(Opened(), testing::ElementsAre("First", "Second"));
    // The minute is over before the answer, so First is due from here on and just the time of the
    // next check decides.
    SkipSeconds(60);
    Answer(1);
    // The pause of 0.2 to 0.3 seconds seems to follow the last offer too, and then comes the full
    // second: the next check falls about 1.2 to 1.3 seconds after the answer, later than 1.1 and
    // before the 1.4 reached below.
    RunSeconds(1.1);
    EXPECT_EQ(Windows.size(), 2u) << "the first is due again, but the pass ended less than a second ago";
    RunSeconds(0.3);
    EXPECT_THAT(Opened(), testing::ElementsAre("First", "Second", "First"));
}

TEST_F(OffersTest, AFailedPurchaseAnswersTheWindow) {
    // Left empty until the failure callback runs, so a callback that never came would not pass for
    // a reason.
    std::optional<CompleteEventFailReason> reason;
    // Lost has no placement and no product, but it is running, so completing it gets as far as the
    // store before it fails.
    Events()->TryCompleteEvent("Lost", {Events(), [](Ref<ICompleteEventResult>) { FAIL() << "not bought"; }},
                               {Events(), [&reason](CompleteEventFailReason failure) { reason = failure; }});
    RunFrames(3);
    EXPECT_EQ(reason, CompleteEventFailReason::Unknown) << "a product that does not exist";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no store product has the id no_such_product")));
    // A completion left marked as in progress could stand in the way of the next purchase.
    EXPECT_FALSE(Resolve<EventsController>()->IsCompletionInProgress());
    EXPECT_NE(Offer("Lost"), nullptr);
}

TEST_F(OffersTest, TheGraphActionFinishesWhenNoWindowOpens) {
    // Takes the place of the fixture's opener and throws at once, before there is a task to wait
    // for.
    OfferEventWindowsHelper::SetGenericWindowOpener(
        [](IWindowsService&, const Ref<OfferEventData>&, bool, const std::string&) -> Task<Ref<IOfferEventWindow>> {
            throw std::runtime_error("the window failed");
        });
    const auto action = New<TryShowOfferWindowAction>();
    action->OfferId = "First";
    action->OnEnter();
    RunFrames(2);
    // The graph waits for its action to finish, so a window that fails must not leave it standing;
    // the fault is logged instead.
    EXPECT_TRUE(action->IsFinished());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the window failed")));
    // The failed window costs the offer one of its two showings.
    EXPECT_EQ(Shown("First"), 1) << "counted before the window was asked for";
}

} // namespace
} // namespace TansyBrook
