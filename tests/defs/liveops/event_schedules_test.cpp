/*
 * Asks schedule definitions whether given moments, in whole seconds, fall inside an event window,
 * and checks the two distances they answer with. An engaged result holds the time since the window
 * opened and the time until it closes, while an empty one means closed. Most schedules are built
 * directly in memory; the last test reads a small catalogue from JSON and reaches a schedule
 * through its record.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "defs/config_deserializer.h"
#include "defs/liveops/event_schedules.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using Result = std::optional<ScheduleResult>;

class EventSchedulesTest : public GameTest {};

// An empty result fails to match, so a use of this matcher also proves that the window is open.
testing::Matcher<Result> Is(int fromStart, int toEnd) {
    return testing::Optional(testing::AllOf(testing::Field(&ScheduleResult::TimeFromStart, fromStart),
                                            testing::Field(&ScheduleResult::TimeToEnd, toEnd)));
}

Ref<PeriodicScheduleDef> Periodic(int start, int period, int duration) {
    const auto schedule = New<PeriodicScheduleDef>();
    schedule->StartTime = start;
    schedule->Period = period;
    schedule->Duration = duration;
    return schedule;
}

TEST_F(EventSchedulesTest, APeriodicScheduleOpensAWindowEachPeriod) {
    const Ref<PeriodicScheduleDef> schedule = Periodic(1000, 100, 30);
    // The window includes its first second and excludes its end: 1029 has 1 second left and 1030
    // is closed. 1105 is 105 past the start, hence 5 into the second period with 25 left.
    EXPECT_EQ(schedule->IsPasses(999), std::nullopt);
    EXPECT_THAT(schedule->IsPasses(1000), Is(0, 30));
    EXPECT_THAT(schedule->IsPasses(1029), Is(29, 1));
    EXPECT_EQ(schedule->IsPasses(1030), std::nullopt);
    EXPECT_THAT(schedule->IsPasses(1105), Is(5, 25));

    // A period shorter than the duration leaves it always open.
    const Ref<PeriodicScheduleDef> overlapping = Periodic(1000, 50, 60);
    for (const int now : {1000, 1049, 1050, 1099, 123456})
        EXPECT_NE(overlapping->IsPasses(now), std::nullopt) << now;

    // A zero period throws when the schedule is asked, since Periodic itself only fills in fields.
    EXPECT_THROW(Periodic(0, 0, 10)->IsPasses(5), std::invalid_argument);
}

TEST_F(EventSchedulesTest, APeriodicScheduleOnTheLocalClockStartsByTheDevicesZone) {
    const char* zone = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> original = zone ? std::optional<std::string>(zone) : std::nullopt;
    // POSIX zone strings count westwards, so MSK-3 is three hours ahead of UTC, the 10800 seconds
    // subtracted below.
    setenv("TZ", "MSK-3", 1);
    tzset();
    const Ref<PeriodicScheduleDef> schedule = Periodic(1'700'000'000, 86400, 3600);
    schedule->UseLocalTime = true;
    EXPECT_EQ(schedule->GetStartTimeInUtc(), 1'700'000'000 - 10800);
    EXPECT_THAT(schedule->IsPasses(1'700'000'000 - 10800), Is(0, 3600));
    // The zone belongs to the whole process, so without this restore later tests would run in it.
    original ? setenv("TZ", original->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(EventSchedulesTest, AnEndDateGivesWhatIsLeftEvenWhenItHasPassed) {
    const auto schedule = New<EndTimeScheduleDef>();
    schedule->UtcEndDateTime = std::string("01.01.2024 00:01:40");
    const int midnight = 1'704'067'200;
    // The end lies 100 seconds after midnight. One second past it gives -1 rather than an empty
    // result, so a caller has to look at the sign.
    EXPECT_THAT(schedule->IsPasses(midnight), Is(0, 100));
    EXPECT_THAT(schedule->IsPasses(midnight + 101), Is(0, -1));

    schedule->UtcEndDateTime = std::string("2024-01-01 00:01:40");
    EXPECT_ANY_THROW(schedule->IsPasses(midnight));
}

TEST_F(EventSchedulesTest, ForeverEndsAtAWrappedNegativeTime) {
    const Result forever = New<ForeverScheduleDef>()->IsPasses(1'700'000'000);
    EXPECT_THAT(forever, Is(0, 2147483647));
    // 1,700,000,000 + 2,147,483,647 does not fit a 32-bit int and wraps to -447,483,649.
    EXPECT_LT(forever->EndTimeFrom(1'700'000'000), 0);
    const auto fixed = New<FixedTimeScheduleDef>();
    fixed->Duration = 3600;
    EXPECT_EQ(fixed->IsPasses(5000)->EndTimeFrom(5000), 8600);
}

TEST_F(EventSchedulesTest, TheCatalogueReadsItsKindsFromJson) {
    const auto def = ConfigDeserializer::Deserialize<Ref<EventsDef>>(R"({
        "Groups": {"Queue": {"$Type": "QueueEventGroupDef"}, "All": {"$Type": "DefaultEventGroupDef"}},
        "Records": [
            {"Id": "A", "GroupId": "Queue", "Placements": ["Meta"],
             "Schedule": {"$Type": "PeriodicScheduleDef", "StartTime": 10, "Period": 20, "Duration": 5}},
            {"Id": "B", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"}}]})");
    EXPECT_TRUE(def->Groups.At("Queue").Is<QueueEventGroupDef>());
    EXPECT_TRUE(def->Groups.At("All").Is<DefaultEventGroupDef>());
    // An absent Placements member stays nullopt, which is distinct from an empty list.
    EXPECT_EQ(def->GetRecord("B")->Placements, std::nullopt);
    EXPECT_EQ(def->GetRecord("A")->Placements, std::vector<std::string>{"Meta"});
    EXPECT_THAT(def->GetRecord("A")->Schedule->IsPasses(12), Is(2, 3));
    EXPECT_EQ(def->GetRecord("C"), nullptr);
}

} // namespace
} // namespace TansyBrook
