#include "liveops/events/adventure_events_controller.h"

#include "liveops/events/events_controller.h"
#include "model/adventures/adventure_event_data.h"
#include "model/adventures/adventures_data.h"
#include "model/liveops/events_data.h"
#include "support/model_test.h"

namespace TansyBrook {

namespace {

/// Two adventures on a ten-minute event each: one with a consolation to pay, one without.
constexpr char Events[] = R"({
    "Groups": {"All": {"$Type": "DefaultEventGroupDef"}},
    "Records": [
        {"Id": "Ravine", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 600},
         "Restriction": [{"$Type": "EventNeverStartedRestrictionDef", "EventId": "Ravine"}],
         "Event": {"$Type": "AdventureEventDef", "AdventureId": "Ravine"}},
        {"Id": "Meadow", "GroupId": "All", "Schedule": {"$Type": "FixedTimeScheduleDef", "Duration": 600},
         "Restriction": [{"$Type": "EventNeverStartedRestrictionDef", "EventId": "Meadow"}],
         "Event": {"$Type": "AdventureEventDef", "AdventureId": "Meadow"}}]})";

constexpr char Adventures[] = R"({"Adventures": [
    {"Id": "Ravine", "ConsolationReward": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 150}]},
    {"Id": "Meadow"}]})";

class AdventureEventTest : public ModelTest {
protected:
    AdventureEventTest() {
        WriteContent("Defs/Events.json", Events);
        WriteContent("Defs/Adventures.json", Adventures);
        Restart();
    }

    static void Update() {
        Resolve<IAdventureEventsController>()->UpdateEvents();
        Resolve<IEventsController>()->UpdateEvents();
    }
    static Ref<AdventureEventData> Event(const std::string& id) {
        return Resolve<EventsData>()->FindEvent(id).As<AdventureEventData>();
    }
};

TEST_F(AdventureEventTest, AnEventGoesOnPastItsTimeOnlyWhileItsAdventureHasAConsolationToPay) {
    // The first update starts the events, the next looks at their adventures.
    Update();
    EXPECT_TRUE(Event("Meadow")->CanBeContinued());
    Update();
    const int start = Now();
    ASSERT_TRUE(Event("Ravine"));
    ASSERT_TRUE(Event("Meadow"));
    EXPECT_EQ(Event("Ravine")->EndTime(), start + 600);
    EXPECT_TRUE(Event("Ravine")->CanBeContinued());
    EXPECT_FALSE(Event("Meadow")->CanBeContinued()) << "nothing to console with";
    EXPECT_EQ(Resolve<EventsData>()->FindAdventureData(), Event("Ravine"));
    EXPECT_TRUE(Resolve<AdventuresData>()->GetActiveAdventure("Meadow")) << "looked at, the adventure is entered";

    // Saved and restored, both keep their end and whether they go on.
    SaveAndRestart(60);
    ASSERT_TRUE(Event("Ravine"));
    ASSERT_TRUE(Event("Meadow"));
    EXPECT_EQ(Event("Ravine")->EndTime(), start + 600);
    EXPECT_TRUE(Event("Ravine")->CanBeContinued());
    EXPECT_FALSE(Event("Meadow")->CanBeContinued());

    // At the end the one with a consolation stays without an end time, and the other ends.
    Update();
    SkipSeconds(600);
    RunFrames(2);
    ASSERT_TRUE(Event("Ravine"));
    EXPECT_EQ(Event("Ravine")->EndTime(), -1);
    EXPECT_TRUE(Event("Ravine")->IsDurationExpired());
    EXPECT_FALSE(Event("Meadow"));
    EXPECT_THAT(Resolve<EventsData>()->ExpiredEvents, testing::ElementsAre("Meadow"));

    // It stays so across a start, and an update does not end it.
    SaveAndRestart(3600);
    Update();
    ASSERT_TRUE(Event("Ravine"));
    EXPECT_EQ(Event("Ravine")->EndTime(), -1);

    // Once it may no longer go on it still has no end to reach; completing it is what ends it.
    Event("Ravine")->SetCanBeContinued(false);
    Update();
    EXPECT_TRUE(Event("Ravine"));
    Resolve<IEventsController>()->CompleteEvent("Ravine");
    EXPECT_FALSE(Event("Ravine"));
    EXPECT_THAT(Resolve<EventsData>()->CompletedEvents, testing::ElementsAre("Ravine"));
}

} // namespace

} // namespace TansyBrook
