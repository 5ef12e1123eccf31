#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Json;

/// A length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These round to a whole millisecond and saturate.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }
    /// Reads the default text form, `[-][d.]hh:mm[:ss[.fffffff]]`.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }

    // Each part within the next larger unit; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// No pattern, or "c", gives "1.02:03:04" and "g" gives "1:2:03:04". Any other pattern shows the magnitude through
    /// runs of d, h, m, s and f, with other text in quotes or after a backslash; anything else throws FormatError.
    std::string ToString(std::string_view pattern = {}) const;

    /// Stored in the default text form; a number is read as seconds.
    static TimeSpan FromJson(const Json& json);
    Json ToJson() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and a time of day in the years 1 to 9999; leaving them throws std::out_of_range. It carries no time zone:
/// values are UTC except those that come from ToLocalTime. The present moment comes from the game's clock.
///
/// Patterns are made of yyyy, yy, M to MMMM, d to dddd, H, HH, h, hh, m, mm, s, ss, f to fffffff and tt. Text in
/// quotes, a character after a backslash and all other characters stand for themselves. Names are English.
class DateTime {
public:
    /// The first moment of the year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime UnixEpoch() { return FromUnixSeconds(0); }

    /// None unless the whole text follows the pattern and names a real moment.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// Throws FormatError where TryParseExact gives none.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    /// Reads "Sun, 06 Nov 1994 08:49:37 GMT".
    static std::optional<DateTime> TryParseHttp(std::string_view text);
    /// Reads "1994-11-06", optionally followed by "T08:49:37", a fraction, and "Z" or an offset such as "+02:00".
    static std::optional<DateTime> TryParseIso(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// From UTC to the device's time zone (runtime/values/time_zone.h), and back.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// With no pattern, "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;
    std::string ToHttp() const;
    /// "1994-11-06T08:49:37Z", with a fraction when there is one.
    std::string ToIso() const;

    /// Stored in the ISO form.
    static DateTime FromJson(const Json& json);
    Json ToJson() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

} // namespace Engine
