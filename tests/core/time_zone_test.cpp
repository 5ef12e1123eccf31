/*
 * Checks which time zone texts are accepted, what offsets they give, and how the TimeZone setting
 * governs local times. The plain test asks TimeZone directly; the others write the setting,
 * restart and then look at conversions made through DateTime and DateTimeUtility.
 */
#include "runtime/values/time_zone.h"

#include "core/time/date_time_utility.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TimeZone, ReadsOffsetsAndZoneNames) {
    const DateTime winter(2025, 1, 15, 12);
    const DateTime summer(2025, 7, 15, 12);
    struct Case {
        std::string_view Name;
        double WinterHours;
        double SummerHours;
    };
    // The sign covers the minutes too, so "-0530" is -5.5, and spaces around a name are ignored.
    // Sydney has its larger offset in January, as summer there falls at the turn of the year.
    for (const Case& c : {Case{"+03:00", 3, 3},
                          {"-0530", -5.5, -5.5},
                          {"UTC+2", 2, 2},
                          {" GMT-11 ", -11, -11},
                          {"+14:00", 14, 14},
                          {"UTC", 0, 0},
                          {"Z", 0, 0},
                          {"Europe/Berlin", 1, 2},
                          {"America/New_York", -5, -4},
                          {"Australia/Sydney", 11, 10},
                          {"Asia/Kolkata", 5.5, 5.5}}) {
        const std::optional<TimeZone> zone = TimeZone::TryFind(c.Name);
        ASSERT_TRUE(zone) << c.Name;
        EXPECT_EQ(zone->OffsetAt(winter), TimeSpan::FromHours(c.WinterHours)) << c.Name;
        EXPECT_EQ(zone->OffsetAt(summer), TimeSpan::FromHours(c.SummerHours)) << c.Name;
        EXPECT_FALSE(zone->IsMachine());
    }
    // The limit lies between 14 and 15 hours, minutes stop at 59, a bare number needs a sign, and
    // the prefix must be in capitals. "Europe" is just the first part of zone names.
    for (std::string_view bad : {"", "  ", "+15:00", "+03:60", "3", "Mars/Olympus", "Europe", "+03:00x", "utc+1"})
        EXPECT_FALSE(TimeZone::TryFind(bad)) << bad;
}

class TimeZoneSettingTest : public ServicesTest {
protected:
    void Start(std::string_view setting) {
        // The setting is parsed as JSON, so a text value must bring its own quotes, hence the raw
        // strings below.
        Options.Config.Set("TimeZone", Json::Parse(setting));
        Restart();
    }
};

TEST_F(TimeZoneSettingTest, LocalTimesFollowTheSettingOverTheMachine) {
    const DateTime noon(2025, 1, 1, 12);
    Start(R"("Asia/Tokyo")");
    EXPECT_EQ(noon.ToLocalTime(), DateTime(2025, 1, 1, 21));
    EXPECT_EQ(DateTime(2025, 1, 1, 21).ToUniversalTime(), noon);
    EXPECT_EQ(DateTimeUtility::DeviceLocalNow() - DateTimeUtility::DeviceUtcNow(), TimeSpan::FromHours(9));

    Start(R"("-03:30")");
    EXPECT_EQ(noon.ToLocalTime(), DateTime(2025, 1, 1, 8, 30));
    // The half hour is subtracted as well: -10800 - 1800 = -12600.
    EXPECT_EQ(DateTimeUtility::ToLocalTime(0), -3 * 3600 - 1800);
}

TEST_F(TimeZoneSettingTest, ABadValueIsAnErrorAndLeavesTheMachinesZone) {
    const DateTime noon(2025, 1, 1, 12);
    // The expected offset is read from the machine itself, so the test holds wherever it runs.
    const TimeSpan machine = TimeZone().OffsetAt(noon);
    // A value that is no text at all is refused before the start (see the settings check).
    for (std::string_view setting : {R"("Mars/Olympus")", R"("+25:00")"}) {
        Start(setting);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The setting TimeZone " + std::string(setting)))) << setting;
        EXPECT_TRUE(DeviceTimeZone().IsMachine());
        EXPECT_EQ(noon.ToLocalTime(), noon + machine);
    }
}

} // namespace
} // namespace TansyBrook
