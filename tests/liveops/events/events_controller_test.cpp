/*
 * Checks how the events controller starts, ends, completes, resets and restores events, and how
 * restrictions, schedules and store purchases act on them. Each test writes its definitions and
 * restarts, lets an update start what the groups, schedules and restrictions allow, then moves
 * time or raises a purchase and compares the running ids with the recorded history. The test offer
 * keeps the controller's callbacks in its definition, which is how a test plays the store: it
 * answers them when it chooses, with success or a reason for failure.
 */
#include "liveops/events/events_controller.h"

#include "core/time/time_provider.h"
#include "defs/config_deserializer.h"
#include "defs/game_def.h"
#include "model/liveops/events_data.h"
#include "model/player/in_apps_data.h"
#include "monetisation/in_apps/in_app_service.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {

/// An offer as the tests need one: it keeps its completion callbacks for the test to answer, and goes on instead of
/// expiring when `Continues`.
struct TestOfferData final : EventDataBase {
    using EventDataBase::EventDataBase;
    // Writes the counter and the end under the record's id; RestoreEvent below reads the same
    // fields back.
    void Save(EventsSave& save) const override {
        save.OfferEvents->push_back({.DefId = RecordDef()->Id, .PopupCounter = PopupCounter, .EndTime = EndTime()});
    }

    int PopupCounter = 0;
};
DESCRIBE(TestOfferData, EventDataBase) {}

// The using declaration keeps the base class's other RestoreEvent overloads visible, which the
// override below would otherwise hide.
struct TestOfferEventDef final : EventDef, IContinuableEventDef {
    using EventDef::RestoreEvent;

    // The end is counted from the moment of the start, so a duration of 100 ends 100 seconds after
    // the update that started the event.
    Ref<IEventData> CreateEvent(int now, const Ref<EventRecordDef>& record, ScheduleResult schedule) const override {
        return New<TestOfferData>(record, schedule.EndTimeFrom(now));
    }
    // Takes the saved end as it is and does not ask the schedule again, so a restart does not
    // prolong the offer.
    Ref<IEventData> RestoreEvent(const Ref<EventRecordDef>& record, const OfferEventSave& save) const override {
        const auto event = New<TestOfferData>(record, save.EndTime);
        event->PopupCounter = save.PopupCounter;
        return event;
    }
    // Stores the callbacks and returns without an answer, so the completion stays in progress
    // until the test calls one. When the kind is set to throw, it does so before storing anything.
    void TryCompleteEvent(const Ref<IEventData>&, CompleteEventCallback onComplete,
                          CompleteEventFailCallback onFail) const override {
        if (Throws)
            throw std::runtime_error("no store");
        Complete = onComplete;
        Fail = onFail;
    }
    /// Without a product, the kind stands for an event that is not an offer.
    std::optional<std::string> OfferProductId() const override {
        return ProductId.empty() ? std::nullopt : std::optional(ProductId);
    }
    bool IsKeptOpenByPurchase() const override { return KeptOpen; }
    bool CanBeContinued(int, const Ref<IEventData>&) const override { return Continues; }
    // A negative end means that the event has none, so a continued offer runs on without a limit.
    void Continue(int, const Ref<IEventData>& event) const override { event.As<TestOfferData>()->SetEndTime(-1); }

    std::string ProductId;
    bool Continues = false;
    bool Throws = false;
    bool KeptOpen = false;
    // Mutable because the definition is constant to its callers while TryCompleteEvent still has
    // to store here. There is room for one attempt at a time: the next one overwrites both
    // callbacks.
    mutable CompleteEventCallback Complete;
    mutable CompleteEventFailCallback Fail;
};
// Only the fields listed here can be set from the definitions; the two callbacks are left out, as
// they exist only while a test runs.
DESCRIBE(TestOfferEventDef, EventDef) {
    FIELD(ProductId);
    FIELD(Continues);
    FIELD(Throws);
    FIELD(KeptOpen);
}

/// An adventure event, as far as the offers that go with one need it.
struct TestAdventureData final : EventDataBase, IAdventureEventData {
    using EventDataBase::EventDataBase;
    // Goes into the list of adventures, apart from the offers, with no popup counter.
    void Save(EventsSave& save) const override {
        save.AdventureEvents->push_back({.DefId = RecordDef()->Id, .EndTime = EndTime()});
    }
};
DESCRIBE(TestAdventureData, EventDataBase) {}

struct TestAdventureEventDef final : EventDef {
    Ref<IEventData> CreateEvent(int now, const Ref<EventRecordDef>& record, ScheduleResult schedule) const override {
        return New<TestAdventureData>(record, schedule.EndTimeFrom(now));
    }
    // Gives no answer at all; no test here tries to complete an adventure.
    void TryCompleteEvent(const Ref<IEventData>&, CompleteEventCallback, CompleteEventFailCallback) const override {}
};
DESCRIBE(TestAdventureEventDef, EventDef) {}

namespace {

/// Two queued offers, the second only once the first is completed, and two that run together without an end.
constexpr char Catalogue[] = R"({
    "Groups": {"Queue": {"$Type": "QueueEventGroupDef"}, "All": {"$Type": "DefaultEventGroupDef"}},
    "Records": [
        {"Id": "First", "GroupId": "Queue", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 100},
         "Restriction": [{"$Type": "EventNotCompletedRestrictionDef", "EventId": "First"}],
         "Event": {"$Type": "TestOfferEventDef", "ProductId": "pack"}},
        {"Id": "Second", "GroupId": "Queue", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 200},
         "Event": {"$Type": "TestOfferEventDef", "ProductId": "other"}},
        {"Id": "Ever", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"}, "IsTracking": true,
         "Event": {"$Type": "TestOfferEventDef"}},
        {"Id": "Chain", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 50},
         "Event": {"$Type": "TestOfferEventDef", "Continues": true}}]})";

// A purchase is raised by its sku, while offers name the product's id: "sku.pack" has to be traced
// to "pack" before First can be found. The two types matter as well, since only the non-consumable
// one completes an offer.
constexpr char Products[] = R"({"Products": [
    {"Id": "pack", "Type": "NonConsumable", "Sku": {"Android": [{"Sku": "sku.pack"}]}},
    {"Id": "gold", "Type": "Consumable", "Sku": {"Android": [{"Sku": "sku.gold"}]}}]})";

class EventsControllerTest : public ModelTest {
protected:
    // Both files are written before the restart that reads them. The events sent while starting
    // are thrown away, so a test sees only what it causes itself.
    void Define(const std::string& catalogue = Catalogue) {
        WriteContent("Defs/Events.json", catalogue);
        WriteContent("Defs/InApps.json", Products);
        Restart();
        TakeSentEvents();
    }

    static Ref<EventsController> Controller() { return Resolve<EventsController>(); }
    static Ref<EventsData> Data() { return Resolve<EventsData>(); }
    // Gives the ids in the order of the running list. A newly started event joins at the end, so
    // the order also tells what started last.
    static std::vector<std::string> Running() {
        std::vector<std::string> ids;
        for (const Ref<IEventData>& event : *Data()->Events)
            ids.push_back(event->RecordDef()->Id);
        return ids;
    }
    static Ref<TestOfferData> Event(const std::string& id) { return Data()->FindEvent(id).As<TestOfferData>(); }
    // This is the same definition object that the controller works with, which is why the
    // callbacks it stored can be found here.
    static const TestOfferEventDef& Kind(const std::string& id) {
        return *Data()->Def()->GetRecord(id)->Event.As<TestOfferEventDef>();
    }
    /// Answers the kind's purchase as the store would, once.
    static void Complete(const std::string& id) {
        // Both callbacks are taken out before the answer runs, so it can be given only once, and
        // whatever it sets off finds the kind ready for a new attempt. The kind must have a
        // completion pending.
        const CompleteEventCallback complete = std::exchange(Kind(id).Complete, {});
        Kind(id).Fail = {};
        complete(nullptr);
    }
    // The counterpart of Complete: the other callback is dropped unanswered.
    static void Fail(const std::string& id, CompleteEventFailReason reason) {
        const CompleteEventFailCallback fail = std::exchange(Kind(id).Fail, {});
        Kind(id).Complete = {};
        fail(reason);
    }
    // Raises the store's own report of a purchase, without any attempt made through the
    // controller.
    static void Buy(const std::string& sku, const std::string& transaction) {
        Resolve<IInAppService>()->ProductPurchased.Raise({.ProductId = sku, .TransactionId = transaction}, false);
    }
};

TEST_F(EventsControllerTest, AQueueRunsOneOfferAtATimeAndTheOthersRunTogether) {
    Define();
    int updates = 0;
    Controller()->OnEventsUpdatedEvent.Subscribe(Controller(), [&updates] { ++updates; });
    Controller()->UpdateEvents();
    // First and Second share the queue, so Second has to wait. Ever and Chain are in a group that
    // lets its events run side by side.
    EXPECT_THAT(Running(), testing::ElementsAre("First", "Ever", "Chain"));
    // One update that starts three events notifies its listeners once.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Event("First")->EndTime(), Now() + 100);
    EXPECT_LT(Event("Ever")->EndTime(), 0) << "a forever schedule wraps to no end";
    EXPECT_THAT(Controller()->GetTrackingEvents(), testing::ElementsAre("Ever"));
    EXPECT_EQ(Controller()->GetEvents<TestOfferData>().size(), 3u);
    const std::vector<std::string> started = TakeSentEvents();
    EXPECT_THAT(started, testing::IsSupersetOf({"OfferActive offer_id=First product_id=pack status=on",
                                                "Action action_name=First status=StartAction",
                                                "OfferActive offer_id=Ever product_id= status=on"}));
    EXPECT_THAT(started, testing::Not(testing::Contains(testing::HasSubstr("action_name=Ever"))))
        << "only offers report their action";

    // Completed, the first no longer passes and the queue moves on.
    Controller()->CompleteEvent("First");
    // Completing an event updates the others by itself: Second has started without a further call,
    // and joins at the end.
    EXPECT_THAT(Running(), testing::ElementsAre("Ever", "Chain", "Second"));
    EXPECT_THAT(Data()->CompletedEvents, testing::ElementsAre("First"));
    EXPECT_EQ(Data()->CompleteTime.At("First"), Now());
    EXPECT_THAT(TakeSentEvents(), testing::IsSupersetOf({"OfferActive offer_id=First product_id=pack status=off",
                                                         "Action action_name=First status=EndAction",
                                                         "Action action_name=Second status=StartAction"}));

    // The inner catch checks the text and throws again, because EXPECT_THROW has to see the
    // exception too. First is defined but no longer runs, and is reported just like an id that
    // does not exist.
    EXPECT_THROW(
        {
            try {
                Controller()->ExpireEvent("First");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Can't find event First");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(Controller()->CompleteEvent("Nobody"), std::runtime_error);
    EXPECT_THROW(Controller()->RemoveEndTimeSchedule("Nobody"), std::runtime_error);
}

TEST_F(EventsControllerTest, TimeEndsEventsUnlessTheyGoOn) {
    Define();
    Controller()->UpdateEvents();
    // The timers end the first and continue the chain; they start nothing.
    SkipSeconds(101);
    // First was to end after 100 seconds and Chain after 50, so at 101 both are due, and the
    // frames let their timers act.
    RunFrames(2);
    EXPECT_THAT(Running(), testing::ElementsAre("Ever", "Chain"));
    EXPECT_EQ(Event("Chain")->EndTime(), -1);
    EXPECT_THAT(Data()->ExpiredEvents, testing::ElementsAre("First"));
    EXPECT_EQ(Data()->ExpireTime.At("First"), Now());

    // The next update starts it again, with a new end, and a second expiry is listed twice.
    Controller()->UpdateEvents();
    // Expiry is not completion: First's restriction still passes, so First takes the free place in
    // the queue again and Second goes on waiting.
    EXPECT_THAT(Running(), testing::ElementsAre("Ever", "Chain", "First"));
    EXPECT_EQ(Event("First")->EndTime(), Now() + 100);
    Controller()->ExpireEvent("First");
    EXPECT_THAT(Data()->ExpiredEvents, testing::ElementsAre("First", "First"));

    // Without a timer an overdue event is ended by the update, which then starts it again.
    Controller()->UpdateEvents();
    Controller()->RemoveEndTimeSchedule("First");
    // Taking the schedule away sets the end to 0, which also stands for no end, so the 500 seconds
    // below do not touch the event.
    EXPECT_EQ(Event("First")->EndTime(), 0);
    SkipSeconds(500);
    EXPECT_THAT(Running(), testing::Contains("First")) << "no end time, no timer";
    // Setting the end directly brings no timer back. The event is simply 100 seconds overdue when
    // the next update looks at it.
    Event("First")->SetEndTime(Now() - 100);
    Controller()->UpdateEvents();
    EXPECT_EQ(Event("First")->EndTime(), Now() + 100);
    // The three entries come from the timer, the direct call and the update that found First
    // overdue.
    EXPECT_EQ(Data()->ExpiredEvents.size(), 3u);

    // A removal request ends an event at the next update, even one that would start again.
    Event("Ever")->SetNeedToRemove(true);
    // Nothing restricts Ever, yet the update that removes it does not start it again in the same
    // pass.
    Controller()->UpdateEvents();
    EXPECT_THAT(Running(), testing::Not(testing::Contains("Ever")));
    EXPECT_THAT(Controller()->GetTrackingEvents(), testing::IsEmpty()) << "no longer running, no longer followed";
}

TEST_F(EventsControllerTest, RestrictionsEndARunningEventUnlessItIgnoresThem) {
    Define(R"({"Groups": {"All": {"$Type": "DefaultEventGroupDef"}}, "Records": [
        {"Id": "Strict", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Restriction": [{"$Type": "ProductNotPurchasedRestrictionDef", "ProductId": "x"}],
         "Event": {"$Type": "TestOfferEventDef"}},
        {"Id": "Lenient", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"},
         "IgnoreRestrictionWhenActive": true,
         "Restriction": [{"$Type": "ProductNotPurchasedRestrictionDef", "ProductId": "x"}],
         "Event": {"$Type": "TestOfferEventDef"}},
        {"Id": "Nowhere", "GroupId": "Missing", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "TestOfferEventDef"}}]})");
    Controller()->UpdateEvents();
    // A record whose group is missing is reported and skipped, and the others start as usual.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No group \"Missing\" for the event Nowhere")));
    EXPECT_THAT(Running(), testing::ElementsAre("Strict", "Lenient"));
    // The purchase is written straight into the player's data. No store report is raised, so only
    // the restriction can end an event here.
    Resolve<InAppsData>()->Purchases.push_back({"x", Now(), "t"});
    Controller()->UpdateEvents();
    // The record without a group is still there, so the errors of this update are taken as well.
    TakeErrors();
    EXPECT_THAT(Running(), testing::ElementsAre("Lenient"));
    // A running event that its restriction ends counts as expired, not as completed.
    EXPECT_THAT(Data()->ExpiredEvents, testing::ElementsAre("Strict"));
}

TEST_F(EventsControllerTest, TryingToCompleteWaitsForTheKindAndIgnoresItsOwnPurchase) {
    Define();
    Controller()->UpdateEvents();
    std::vector<std::string> answers;
    const Ref<EventsController> object = Controller();
    // Each callback is given with the controller as its owner, and each answer adds one word, so
    // the final list shows the order of the answers and that none came twice.
    Controller()->TryCompleteEvent(
        "First", {object, [&answers](Ref<ICompleteEventResult>) { answers.push_back("complete"); }},
        {object, [&answers](CompleteEventFailReason reason) { answers.push_back(std::string(EnumName(reason))); }});
    EXPECT_TRUE(Controller()->IsCompletionInProgress());
    // A failure ends the attempt but not the offer, which keeps running and can be tried again.
    Fail("First", CompleteEventFailReason::NoInternet);
    EXPECT_FALSE(Controller()->IsCompletionInProgress());
    EXPECT_THAT(Running(), testing::Contains("First"));

    // While its own purchase runs, the store's report of the product completes nothing.
    Controller()->TryCompleteEvent(
        "First", {object, [&answers](Ref<ICompleteEventResult>) { answers.push_back("complete"); }}, {});
    // The store reports the product before the kind has answered. If that report completed First
    // as well, the answer that follows would meet an event already gone.
    Buy("sku.pack", "t1");
    EXPECT_THAT(Running(), testing::Contains("First"));
    Complete("First");
    // The failure comes from the first attempt and the single completion from the second; the
    // purchase report added none.
    EXPECT_THAT(answers, testing::ElementsAre("NoInternet", "complete"));
    EXPECT_FALSE(Controller()->IsCompletionInProgress());
    EXPECT_THAT(Running(), testing::ElementsAre("Ever", "Chain", "Second"));
    EXPECT_THAT(Data()->CompletedEvents, testing::ElementsAre("First"));
}

TEST_F(EventsControllerTest, AFailingKindFailsTheCompletionAndLeavesTheStoreHeard) {
    Define(R"({"Groups": {"All": {"$Type": "DefaultEventGroupDef"}}, "Records": [
        {"Id": "Broken", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "TestOfferEventDef", "ProductId": "pack", "Throws": true}}]})");
    Controller()->UpdateEvents();
    std::optional<CompleteEventFailReason> failed;
    const Ref<EventsController> object = Controller();
    // The completion callback is left empty because only the failure is expected. The exception
    // does not reach this call: it is logged and handed on as the reason Unknown.
    Controller()->TryCompleteEvent("Broken", {},
                                   {object, [&failed](CompleteEventFailReason reason) { failed = reason; }});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't complete event Broken: no store")));
    EXPECT_EQ(failed, CompleteEventFailReason::Unknown);
    EXPECT_FALSE(Controller()->IsCompletionInProgress());
    // Bought elsewhere, the offer is completed.
    Buy("sku.pack", "t1");
    // This shows that the failed attempt is fully over: were it still counted as in progress, the
    // report of its own product would be ignored.
    EXPECT_THAT(Data()->CompletedEvents, testing::ElementsAre("Broken"));
}

TEST_F(EventsControllerTest, APurchaseElsewhereCompletesOnlyTheOfferOfThatNonConsumable) {
    Define();
    Controller()->UpdateEvents();
    Buy("sku.gold", "t1");
    EXPECT_THAT(Running(), testing::Contains("First")) << "a consumable completes nothing";
    // The applier has paid and recorded the product before the offer completes.
    std::vector<size_t> purchasesAtUpdate;
    // Subscribed after the gold was bought, so the list holds only the updates that the second
    // purchase causes.
    Controller()->OnEventsUpdatedEvent.Subscribe(
        Controller(), [&purchasesAtUpdate] { purchasesAtUpdate.push_back(Resolve<InAppsData>()->Purchases.size()); });
    Buy("sku.pack", "t2");
    EXPECT_THAT(Data()->CompletedEvents, testing::ElementsAre("First"));
    // One update took place, and by then both purchases were recorded, gold and pack. An offer
    // completed before the product was recorded would show 1 here.
    EXPECT_THAT(purchasesAtUpdate, testing::ElementsAre(2));
}

TEST_F(EventsControllerTest, APurchaseElsewhereKeepsAnOfferOfItsKindOpenWithoutAnEnd) {
    Define(R"({"Groups": {"All": {"$Type": "DefaultEventGroupDef"}}, "Records": [
        {"Id": "Book", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 100},
         "Event": {"$Type": "TestOfferEventDef", "ProductId": "pack", "KeptOpen": true}},
        {"Id": "Later", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 100},
         "Restriction": [{"$Type": "EventCompletedRestrictionDef", "EventId": "Never"}],
         "Event": {"$Type": "TestOfferEventDef", "ProductId": "pack", "KeptOpen": true}}]})");
    Controller()->UpdateEvents();
    // Later sells the same product and is of the same kind, but its restriction waits for an event
    // that does not exist, so an update does not start it.
    ASSERT_THAT(Running(), testing::ElementsAre("Book"));
    Buy("sku.pack", "t1");
    EXPECT_THAT(Running(), testing::ElementsAre("Book")) << "running, it stays";
    // The purchase takes the limit of 100 seconds away: an end of 0 means that the offer stays
    // open.
    EXPECT_EQ(Event("Book")->EndTime(), 0);
    EXPECT_TRUE(Data()->CompletedEvents.empty());

    // Not running and never completed, the first record of the kind that sells it starts without an end, whatever its
    // restrictions say; once completed, a purchase starts it no more.
    Controller()->CompleteEvent("Book");
    // The history and the running list are emptied by hand, which sets up an offer that is neither
    // running nor completed.
    Data()->CompletedEvents.clear();
    Data()->Events->Clear();
    Buy("sku.pack", "t2");
    EXPECT_THAT(Running(), testing::ElementsAre("Book"));
    EXPECT_EQ(Event("Book")->EndTime(), 0);
    Data()->Events->Clear();
    // With Book completed, the search must not go on to Later, which sells the same product and
    // has not been completed.
    Data()->CompletedEvents = {"Book"};
    Buy("sku.pack", "t3");
    EXPECT_THAT(Running(), testing::IsEmpty()) << "nor the next record of that product";
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Can't apply non consumable product twice")))
        << "the store reports it again, which the applier pays no more";
}

TEST_F(EventsControllerTest, ARestartKeepsTheRunningEventsAndTheHistory) {
    Define();
    Controller()->UpdateEvents();
    // A counter other than 0 shows that the save carries the value and the restored event does not
    // start with a fresh one.
    Event("First")->PopupCounter = 3;
    const int end = Event("First")->EndTime();
    Controller()->CompleteEvent("Chain");
    Controller()->ExpireEvent("Ever");

    SaveAndRestart(30);
    // Chain has no restriction, so the update that follows its completion started it again at
    // once, after Ever in the list. Expiring Ever updated nothing, so it is absent until the next
    // update.
    EXPECT_THAT(Running(), testing::ElementsAre("First", "Chain"));
    EXPECT_EQ(Event("First")->PopupCounter, 3);
    // The 30 seconds that pass count against the offer: its end is the same moment as before, now
    // 70 seconds away.
    EXPECT_EQ(Event("First")->EndTime(), end);
    EXPECT_THAT(Data()->CompletedEvents, testing::ElementsAre("Chain"));
    EXPECT_THAT(Data()->ExpiredEvents, testing::ElementsAre("Ever"));
    Controller()->UpdateEvents();
    EXPECT_EQ(Event("First")->EndTime(), end) << "restored, not started again";
    EXPECT_THAT(Running(), testing::ElementsAre("First", "Chain", "Ever"));

    // A record that the definitions lost is dropped; the rest restores.
    const std::string catalogue = Replace(Catalogue, R"("Id": "First")", R"("Id": "Renamed")");
    // The save is taken before the definitions change, so it still names First, which the new
    // catalogue no longer has.
    const std::string text = Resolve<GameData>()->Save().ToJson().Dump();
    WriteContent("Defs/Events.json", catalogue);
    Restart();
    Resolve<GameData>()->Restore(GameSave::FromJson(Json::Parse(text)));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cant find event with id = First")));
    // The renamed record does not run either: restoring brings back saved events only, and no
    // update has been made since.
    EXPECT_THAT(Running(), testing::ElementsAre("Chain", "Ever"));
    EXPECT_THAT(Data()->CompletedEvents, testing::ElementsAre("Chain"));
}

TEST_F(EventsControllerTest, ResettingForgetsEverythingAndStartsAnew) {
    Define();
    Controller()->UpdateEvents();
    Controller()->CompleteEvent("First");
    Controller()->ResetEvents();
    // First had been completed, which its own restriction forbids. It can start again only because
    // the reset clears the history before it starts events.
    EXPECT_THAT(Running(), testing::ElementsAre("First", "Ever", "Chain"));
    EXPECT_THAT(Controller()->GetTrackingEvents(), testing::ElementsAre("Ever")) << "cleared, then started again";
    EXPECT_TRUE(Data()->CompletedEvents.empty());
    EXPECT_TRUE(Data()->CompleteTime.Empty());
    EXPECT_TRUE(Data()->ExpiredEvents.empty());

    // The timer of an event that the reset took away, and that does not start again, still ends it in the history.
    Define(R"({"Groups": {"All": {"$Type": "DefaultEventGroupDef"}}, "Records": [
        {"Id": "Once", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 10},
         "Restriction": [{"$Type": "ProductNotPurchasedRestrictionDef", "ProductId": "x"}],
         "Event": {"$Type": "TestOfferEventDef"}}]})");
    Controller()->UpdateEvents();
    // The restriction passed at the first update and fails from here on, so the reset removes Once
    // without starting it again.
    Resolve<InAppsData>()->Purchases.push_back({"x", Now(), "t"});
    Controller()->ResetEvents();
    ASSERT_THAT(Running(), testing::IsEmpty());
    // The reset by itself records no expiry; the entry checked at the end can only come from the
    // timer.
    ASSERT_THAT(Data()->ExpiredEvents, testing::IsEmpty());
    // One second more than the event's duration of 10, so the timer left from before the reset is
    // due.
    SkipSeconds(11);
    RunFrames(2);
    EXPECT_THAT(Data()->ExpiredEvents, testing::ElementsAre("Once"));
}

TEST_F(EventsControllerTest, TheSavedHistoryReadsAsItWasWritten) {
    Define();
    // No record has this id. The history is kept as plain ids, whether or not the definitions know
    // them.
    Data()->CompletedEvents = {"Kept"};
    Resolve<GameData>()->Restore(GameSave::FromJson(Json::Parse(R"({"Version": 38, "Events": {
        "ExpiredEvents": ["Gone"],
        "CompleteTime": [{"Id": "A", "Time": 10}, {"Id": "A", "Time": 20}, {"Time": 5}]}})")));
    EXPECT_THAT(Data()->CompletedEvents, testing::ElementsAre("Kept")) << "an absent list is kept";
    EXPECT_THAT(Data()->ExpiredEvents, testing::ElementsAre("Gone"));
    // Of the three entries one remains: the second time for A replaces the first, 10 by 20, and
    // the entry without an id is dropped.
    EXPECT_EQ(Data()->CompleteTime.Size(), 1u);
    EXPECT_EQ(Data()->CompleteTime.At("A"), 20);

    // The comparison is with the text itself, so it fixes the names and the order of the lists,
    // and that empty ones are written too.
    EXPECT_THAT(ToJson(Data()->Save()).Dump(),
                testing::HasSubstr(R"({"OfferEvents":[],"AdventureEvents":[],"CompletedEvents":["Kept"],)"
                                   R"("ExpiredEvents":["Gone"],"CompleteTime":[{"Id":"A","Time":20}],)"
                                   R"("ExpireTime":[]})"));
}

TEST_F(EventsControllerTest, AnOfferOfTheAdventureNeverOutlivesIt) {
    Define(R"({"Groups": {"All": {"$Type": "DefaultEventGroupDef"}}, "Records": [
        {"Id": "Trip", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 500},
         "Event": {"$Type": "TestAdventureEventDef"}}]})");
    // The schedule is read on its own and belongs to no event, so the test can ask it directly,
    // before and after the adventure starts.
    const auto schedule = ConfigDeserializer::Deserialize<Ref<ScheduleDef>>(
        R"({"$Type": "LimitedByAdventureFixedTimeScheduleDef", "Duration": 3600})");
    // A schedule that does not pass gives -1 twice, which tells it apart from one that passes with
    // no time left, the pair 0 and 0.
    const auto at = [&schedule] {
        const std::optional<ScheduleResult> result = schedule->IsPasses(Now());
        return result ? std::pair(result->TimeFromStart, result->TimeToEnd) : std::pair(-1, -1);
    };
    EXPECT_EQ(at(), std::pair(0, 0)) << "without an adventure it ends at once";
    Controller()->UpdateEvents();
    ASSERT_NE(Data()->FindAdventureData(), nullptr);
    // The adventure has 500 seconds left, less than the schedule's own 3600, so the smaller number
    // counts. After 100 seconds it is 400.
    EXPECT_EQ(at(), std::pair(0, 500));
    SkipSeconds(100);
    EXPECT_EQ(at(), std::pair(0, 400));
    EXPECT_THAT(ToJson(Data()->Save()).Dump(), testing::HasSubstr(R"("AdventureEvents":[{"DefId":"Trip",)"));
}

TEST_F(EventsControllerTest, PlacementsNameTheScreensOfAPopup) {
    Define(R"({"Groups": {"All": {"$Type": "DefaultEventGroupDef"}}, "Records": [
        {"Id": "Both", "GroupId": "All", "Placements": ["meta", "Adventure"], "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "TestOfferEventDef"}},
        {"Id": "Anywhere", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "TestOfferEventDef"}},
        {"Id": "Adventure", "GroupId": "All", "Placements": ["Adventure"], "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "TestOfferEventDef"}},
        {"Id": "Nowhere", "GroupId": "All", "Placements": [], "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "TestOfferEventDef"}}]})");
    Controller()->UpdateEvents();
    const std::optional<std::string> meta = "Meta";
    // The record says "meta" and the screen "Meta", so upper and lower case make no difference.
    EXPECT_TRUE(Event("Both")->CheckPlacement(meta));
    // A record without a list is allowed on every screen, while one with an empty list is allowed
    // on none.
    EXPECT_TRUE(Event("Anywhere")->CheckPlacement(meta));
    EXPECT_FALSE(Event("Adventure")->CheckPlacement(meta));
    EXPECT_FALSE(Event("Nowhere")->CheckPlacement(meta));
    // With no screen named there is nothing to compare, so even the empty list passes.
    EXPECT_TRUE(Event("Nowhere")->CheckPlacement(std::nullopt));
}

TEST_F(EventsControllerTest, TheRestrictionsReadTheHistory) {
    Define();
    Controller()->UpdateEvents();
    Controller()->CompleteEvent("First");
    Controller()->ExpireEvent("Ever");
    // First was completed and Ever expired at the same moment, now 60 seconds ago. The limits of
    // 60 and 61 below lie on either side of that.
    SkipSeconds(60);
    struct Case {
        const char* Restriction;
        bool Passes;
    };
    // A wait of 60 passes after exactly 60 seconds and one of 61 does not. An event without an
    // entry passes a cooldown but fails the time since its end, even with 0 seconds. Second took
    // over the queue when First was completed and still runs, yet it passes as never started,
    // since it has neither completed nor expired.
    const Case cases[] = {
        {R"({"$Type": "EventCompletedRestrictionDef", "EventId": "First"})", true},
        {R"({"$Type": "EventNotCompletedRestrictionDef", "EventId": "First"})", false},
        {R"({"$Type": "EventExpiredRestrictionDef", "EventId": "Ever"})", true},
        {R"({"$Type": "EventExpiredRestrictionDef", "EventId": "First"})", false},
        {R"({"$Type": "EventNeverStartedRestrictionDef", "EventId": "Second"})", true},
        {R"({"$Type": "EventNeverStartedRestrictionDef", "EventId": "Ever"})", false},
        {R"({"$Type": "EventCooldownRestrictionDef", "EventId": "First", "Cooldown": 60})", true},
        {R"({"$Type": "EventCooldownRestrictionDef", "EventId": "First", "Cooldown": 61})", false},
        {R"({"$Type": "EventCooldownRestrictionDef", "EventId": "Second", "Cooldown": 61})", true},
        {R"({"$Type": "TimeSinceEventEndedRestrictionDef", "EventId": "Ever", "Seconds": 60})", true},
        {R"({"$Type": "TimeSinceEventEndedRestrictionDef", "EventId": "Ever", "Seconds": 61})", false},
        {R"({"$Type": "TimeSinceEventEndedRestrictionDef", "EventId": "Nobody", "Seconds": 0})", false},
        {R"({"$Type": "HasEventRestrictionDef", "EventId": "Second"})", true},
        {R"({"$Type": "HasNotEventRestrictionDef", "EventId": "Second"})", false},
    };
    for (const Case& test : cases) {
        const auto restriction = ConfigDeserializer::Deserialize<Ref<RestrictionDef>>(test.Restriction);
        // The restriction's text is printed with a failure, as the loop would otherwise not tell
        // which case it was.
        EXPECT_EQ(restriction->IsPasses(), test.Passes) << test.Restriction;
    }
}

} // namespace
} // namespace TansyBrook
