/*
 * Converts moments and spans to texts and back, with known dates as fixed points. Parsing is tried
 * on near misses as well as on good input. The local time test swaps the process's time zone and
 * must put it back for whatever runs later.
 */
#include "runtime/text/format.h"
#include "runtime/values/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(DateTime, ConvertsBetweenSecondsFieldsAndTexts) {
    const DateTime time = DateTime::FromUnixSeconds(784111777);
    EXPECT_EQ(time, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(time.ToHttp(), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(DateTime::TryParseHttp(time.ToHttp()), time);
    EXPECT_EQ(time.ToString("dddd d MMMM yy, h:mm tt"), "Sunday 6 November 94, 8:49 AM");
    EXPECT_EQ(time.AddSeconds(0.25).ToIso(), "1994-11-06T08:49:37.25Z");
    // An offset of -02:30 lies behind UTC, so 06:19 becomes 08:49.
    EXPECT_EQ(DateTime::TryParseIso("1994-11-06T06:19:37.25-02:30"), time.AddSeconds(0.25));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(), "12/31/1969 23:59:59");
    EXPECT_EQ(DateTime::TryParseIso(DateTime().ToIso()), DateTime());
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
}

TEST(DateTime, ExactParsingRefusesNearMisses) {
    constexpr std::string_view Form = "dd.MM.yyyy HH:mm:ss";
    EXPECT_EQ(DateTime::ParseExact("29.02.2024 23:59:59", Form), DateTime(2024, 2, 29, 23, 59, 59));
    for (const char* text : {"", "29.02.2023 00:00:00", "1.02.2024 00:00:00", "01.13.2024 00:00:00",
                             "01.02.2024 24:00:00", "01.02.2024 00:00", "01.02.2024 00:00:00 ", "01.02.0000 00:00:00"})
        EXPECT_THROW(DateTime::ParseExact(text, Form), FormatError) << text;
    // That day was a Sunday, so a wrong weekday is enough to refuse the text.
    EXPECT_EQ(DateTime::TryParseHttp("Mon, 06 Nov 1994 08:49:37 GMT"), std::nullopt);
    // An hour ahead of UTC, this would fall before the first moment of year 1.
    EXPECT_EQ(DateTime::TryParseIso("0001-01-01T00:00:00+01:00"), std::nullopt);
}

TEST(DateTime, LocalTimeRoundTripsAroundAClockChange) {
    const char* zone = std::getenv("TZ");
    // Copied, because setenv may invalidate the pointer from getenv.
    const std::optional<std::string> original = zone ? std::optional(zone) : std::nullopt;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();

    // Clocks go from 2:00 to 3:00 at 01:00 UTC that day, so 00:30 shows as 1:30 and an hour later
    // as 3:30.
    const DateTime before(2024, 3, 31, 0, 30);
    EXPECT_EQ(before.ToLocalTime().Hour(), 1);
    EXPECT_EQ(before.AddHours(1).ToLocalTime().Hour(), 3);
    EXPECT_EQ(before.ToLocalTime().ToUniversalTime(), before);

    // A variable that was not set is removed again, since an empty one is not the same.
    original ? setenv("TZ", original->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(TimeSpan, ShowsEachPartWithinTheNextLarger) {
    // 25 hours make one day and one hour, hence 1.01 in the text.
    const TimeSpan span = -TimeSpan::FromSeconds(25 * 3600 + 2 * 60 + 3.5);
    EXPECT_EQ(span.ToString(), "-1.01:02:03.5000000");
    EXPECT_EQ(TimeSpan::TryParse(span.ToString()), span);
    // The pattern shows neither sign nor day. A bare colon is refused, so it is escaped here.
    EXPECT_EQ(span.ToString(R"(h'h 'mm\:ss)"), "1h 02:03");
    EXPECT_EQ(TimeSpan::FromSeconds(15).ToString("g"), "0:00:15");
    EXPECT_THROW(span.ToString("hh:mm"), FormatError);
}

} // namespace
} // namespace Engine
