/*
 * Does the arithmetic, parsing and printing of time spans and calendar dates, both held as a count
 * of 100-nanosecond ticks, with dates counting from the start of the year 1. Tokenise cuts a
 * pattern into tokens, which the two ToString methods print and DateReader matches against text.
 * Date parts, whether parsed or passed in, collect in Fields, whose Compose checks them and yields
 * a DateTime or none. A new tick count for a date goes through FromTicks, which enforces the
 * calendar's range. Year, month, day and weekday are worked out from the ticks on each call.
 */
#include "runtime/values/date_time.h"

#include "runtime/data/json.h"
#include "runtime/text/format.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"
#include "runtime/values/time_zone.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <span>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t SecondsBeforeUnixEpoch = DaysBeforeUnixEpoch * 86'400;
// The first tick past the calendar: the years 1 to 9999 have 3,652,059 days.
constexpr int64_t TicksBeforeYear10000 = 3'652'059 * TimeSpan::TicksPerDay;
constexpr size_t FractionDigits = 7;
constexpr std::string_view HttpPattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> HalfDayNames{"AM", "PM"};

/// A run of one pattern character, or quoted text.
struct Token {
    /// Zero for quoted text.
    char Letter;
    std::string_view Text;

    size_t Length() const { return Text.size(); }
    std::string_view Shorten(std::string_view name) const { return Length() == 3 ? name.substr(0, 3) : name; }
    // The run's length is a minimum width: 7 gives "07" for "dd", while 123 stays "123". The sign
    // is dropped, so callers add it.
    std::string Pad(int number) const { return fmt::format("{:0{}}", std::abs(number), Length()); }
};

// Separators such as ':' outside quotes become tokens with themselves as the letter; it is up to
// the caller to accept or refuse them.
std::vector<Token> Tokenise(std::string_view pattern) {
    std::vector<Token> tokens;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        // Tested before the quotes, so a backslash also escapes inside quoted text. At the very
        // end of a pattern it adds an empty token, which matches and prints nothing.
        if (symbol == '\\') {
            tokens.push_back({0, pattern.substr(++i, 1)});
        } else if (quote ? symbol == quote : symbol == '\'' || symbol == '"') {
            quote = quote ? 0 : symbol;
        } else if (quote) {
            tokens.push_back({0, pattern.substr(i, 1)});
        } else if (symbol != '%') {
            tokens.push_back({symbol, pattern.substr(i, pattern.find_first_not_of(symbol, i) - i)});
            // Stops on the last character of the run, because the loop steps once more.
            i += tokens.back().Length() - 1;
        }
    }
    if (quote)
        throw FormatError(fmt::format("The pattern \"{}\" has an unclosed quote", pattern));
    return tokens;
}

// Cuts digits off without rounding: 1,999,999 ticks with three digits give "199". More than seven
// digits still give seven.
std::string FractionText(int64_t ticks, size_t digits) {
    return fmt::format("{:0{}}", std::abs(ticks % TimeSpan::TicksPerSecond), FractionDigits).substr(0, digits);
}

/// The point and the fraction of a second without trailing zeros; empty for a whole second.
std::string ShortFractionText(int64_t ticks) {
    const std::string text = "." + FractionText(ticks, FractionDigits);
    // For a whole second nothing but the point and zeros is found, and npos + 1 wraps to 0, which
    // leaves an empty text.
    return text.substr(0, text.find_last_not_of(".0") + 1);
}

// Pads on the right, since the digits follow a decimal point: "5" becomes "5000000", half a
// second. Digits past the seventh are cut, and no digits give zero.
int64_t FractionTicks(std::string digits) {
    digits.resize(FractionDigits, '0');
    return Parse<int64_t>(digits);
}

int NumberOrZero(const PatternMatch& match, size_t group) {
    return TryParse<int>(match.Groups[group]).value_or(0);
}

chrono::year_month_day CalendarDate(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

bool IsOnCalendar(int64_t ticks) {
    return ticks >= 0 && ticks < TicksBeforeYear10000;
}

struct Fields {
    std::optional<DateTime> Compose() const {
        const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
        const chrono::year_month_day date = chrono::year(Year) / Month / Day;
        // The plain ranges are checked as well as date.ok(), because the chrono types hold
        // narrower numbers and a large month or day could wrap into a valid one. date.ok() then
        // refuses days that the month lacks, such as 30 February.
        if (!within(Year, 1, 9999) || !within(Month, 1, 12) || !within(Day, 1, 31) || !date.ok() ||
            !within(Hour, 0, 23) || !within(Minute, 0, 59) || !within(Second, 0, 59))
            return std::nullopt;
        const int64_t days = chrono::sys_days(date).time_since_epoch().count();
        return DateTime::FromUnixSeconds(((days * 24 + Hour) * 60 + Minute) * 60 + Second) +
               TimeSpan::FromTicks(Fraction);
    }

    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    int64_t Fraction = 0;
};

/// Reads a text token by token. After a mismatch it carries on harmlessly, and Finish gives none.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    void Read(const Token& token) {
        switch (token.Letter) {
        // One or two letters mean a year of this century: "24" becomes 2024. A failed read can
        // land on a plausible year here (-1 + 2000), so only _isValid reveals it.
        case 'y': _fields.Year = Number(token) + (token.Length() <= 2 ? 2000 : 0); break;
        case 'M': _fields.Month = token.Length() <= 2 ? Number(token) : Name(token, MonthNames) + 1; break;
        case 'd':
            if (token.Length() <= 2)
                _fields.Day = Number(token);
            else
                _weekday = static_cast<DayOfWeek>(Name(token, DayNames));
            break;
        case 'H':
        case 'h': _fields.Hour = Number(token); break;
        case 'm': _fields.Minute = Number(token); break;
        case 's': _fields.Second = Number(token); break;
        case 'f': _fields.Fraction = FractionTicks(std::string(Digits(token.Length(), token.Length()))); break;
        case 't': _halfDay = Name(token, HalfDayNames); break;
        default: _isValid &= Skip(token.Text);
        }
    }

    std::optional<DateTime> Finish() {
        // Waits until the end because the AM or PM may come before the hour. 12 AM becomes 0, 12
        // PM stays 12 and 3 PM becomes 15; an hour above 12 is left as it is.
        if (_halfDay && _fields.Hour <= 12)
            _fields.Hour = _fields.Hour % 12 + *_halfDay * 12;
        const std::optional<DateTime> time = _isValid && _rest.empty() ? _fields.Compose() : std::nullopt;
        return time && _weekday && time->DayOfWeek() != _weekday ? std::nullopt : time;
    }

private:
    // Consumes the text only on a match, so that Name can try one name after another from the same
    // position.
    bool Skip(std::string_view text) {
        if (!EqualsIgnoreCase(_rest.substr(0, text.size()), text))
            return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    std::string_view Digits(size_t min, size_t max) {
        // If only digits are left, the search gives npos and max or the end of the text sets the
        // limit.
        const std::string_view digits = _rest.substr(0, std::min(_rest.find_first_not_of("0123456789"), max));
        _isValid &= digits.size() >= min;
        _rest.remove_prefix(digits.size());
        return digits;
    }

    // A single letter takes one or two digits, "dd" exactly two and "yyyy" exactly four.
    int Number(const Token& token) {
        return TryParse<int>(Digits(token.Length(), std::max<size_t>(token.Length(), 2))).value_or(-1);
    }

    // Gives the index of the first name that matches and is thereby consumed. With no match it
    // gives the number of names, and the reader is marked invalid.
    int Name(const Token& token, std::span<const std::string_view> names) {
        const auto found =
            std::ranges::find_if(names, [&](std::string_view name) { return Skip(token.Shorten(name)); });
        _isValid &= found != names.end();
        return static_cast<int>(found - names.begin());
    }

    std::string_view _rest;
    Fields _fields;
    std::optional<DayOfWeek> _weekday;
    std::optional<int> _halfDay;
    bool _isValid = true;
};

TimeSpan LocalOffsetAt(DateTime utc) {
    return DeviceTimeZone().OffsetAt(utc);
}

// Clamps to the first or last tick of the calendar, where adding the shift with operator+ would
// throw.
DateTime ShiftWithinCalendar(DateTime time, TimeSpan shift) {
    return DateTime::FromTicks(std::clamp<int64_t>(time.Ticks() + shift.Ticks(), 0, TicksBeforeYear10000 - 1));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The largest count of milliseconds whose ticks still fit in 64 bits, so the multiplication
    // below cannot overflow.
    constexpr int64_t Limit = INT64_MAX / TicksPerMillisecond;
    return TimeSpan(std::clamp(SaturatingCast<int64_t>(std::round(milliseconds)), -Limit, Limit) * TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    // Seven digits of days are at most 9,999,999, which still fits in 64-bit ticks. Hours stop at
    // 23, and a fraction needs seconds before it.
    static const Pattern Form(R"(^(-)?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?$)");
    const auto match = Form.Find(Trim(text));
    if (!match)
        return std::nullopt;
    const TimeSpan span = FromDays(NumberOrZero(*match, 2)) + FromHours(NumberOrZero(*match, 3)) +
                          FromMinutes(NumberOrZero(*match, 4)) + FromSeconds(NumberOrZero(*match, 5)) +
                          FromTicks(FractionTicks(match->Groups[6]));
    // The sign covers the whole span: "-1.02:30" is minus 26.5 hours.
    return match->Groups[1].empty() ? span : -span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    const std::string sign = _ticks < 0 ? "-" : "";
    // The nested patterns print magnitudes, so the sign is put in front here. One and a half
    // seconds give "00:00:01.5000000", and "0:00:01.5" under "g".
    if (pattern.empty() || pattern == "c")
        return sign + ToString(Days() ? R"(d\.hh\:mm\:ss)" : R"(hh\:mm\:ss)") +
               (_ticks % TicksPerSecond ? ToString(R"(\.fffffff)") : "");
    if (pattern == "g")
        return sign + ToString(Days() ? R"(d\:h\:mm\:ss)" : R"(h\:mm\:ss)") + ShortFractionText(_ticks);

    std::string text;
    for (const Token& token : Tokenise(pattern)) {
        switch (token.Letter) {
        case 0: text += token.Text; break;
        case 'd': text += token.Pad(Days()); break;
        case 'h': text += token.Pad(Hours()); break;
        case 'm': text += token.Pad(Minutes()); break;
        case 's': text += token.Pad(Seconds()); break;
        case 'f': text += FractionText(_ticks, token.Length()); break;
        // Stricter than DateTime::ToString: even a bare ':' throws, so separators need a quote or
        // a backslash.
        default:
            throw FormatError(fmt::format("The time-span pattern \"{}\" has '{}' outside quotes", pattern, token.Text));
        }
    }
    return text;
}

TimeSpan TimeSpan::FromJson(const Json& json) {
    if (json.IsNumber())
        return FromSeconds(json.AsDouble());
    if (const std::optional<TimeSpan> value = TryParse(json.AsText()))
        return *value;
    throw JsonError(json.Dump() + " is not a time span such as 1.02:30:00");
}

Json TimeSpan::ToJson() const {
    return ToString();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Compose starts from the default constructor, so this does not call itself.
    const std::optional<DateTime> time = Fields{year, month, day, hour, minute, second}.Compose();
    if (!time)
        throw std::out_of_range(
            fmt::format("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
    *this = *time;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    // Sums and differences with a TimeSpan end here too, which is how leaving the calendar throws.
    if (!IsOnCalendar(ticks))
        throw std::out_of_range("The date lies outside the years 1 to 9999");
    DateTime time;
    time._ticks = ticks;
    return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Adding as doubles avoids integer overflow for extreme input, which then saturates and is
    // refused by FromTicks. Whole seconds within the calendar stay exact.
    return DateTime().AddSeconds(static_cast<double>(seconds) + SecondsBeforeUnixEpoch);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    // Text that does not fit gives none, but a pattern with an unclosed quote still throws
    // FormatError from Tokenise.
    for (const Token& token : Tokenise(pattern))
        reader.Read(token);
    return reader.Finish();
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    if (const std::optional<DateTime> time = TryParseExact(text, pattern))
        return *time;
    throw FormatError(fmt::format("\"{}\" is not a date of the form \"{}\"", text, pattern));
}

std::optional<DateTime> DateTime::TryParseHttp(std::string_view text) {
    return TryParseExact(text, HttpPattern);
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    static const Pattern Form(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d):(\d\d)(?:\.(\d+))?(?:Z|\+?(-?[01]\d:[0-5]\d))?)?$)");
    const auto match = Form.Find(text);
    if (!match)
        return std::nullopt;
    const auto number = [&](size_t group) { return NumberOrZero(*match, group); };
    const std::optional<DateTime> time =
        Fields{number(1), number(2), number(3), number(4), number(5), number(6), FractionTicks(match->Groups[7])}
            .Compose();
    const TimeSpan offset = TimeSpan::TryParse(match->Groups[8]).value_or(TimeSpan());
    // Local time minus offset is UTC: 12:00 at +02:00 becomes 10:00. The range is checked first so
    // that a date at the calendar's edge gives none instead of throwing.
    return time && IsOnCalendar(time->_ticks - offset.Ticks()) ? std::optional(*time - offset) : std::nullopt;
}

int64_t DateTime::ToUnixSeconds() const {
    // Divides while the count is still non-negative, so fractions round towards the past even
    // before 1970: half a second before the epoch gives -1.
    return _ticks / TimeSpan::TicksPerSecond - SecondsBeforeUnixEpoch;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, which the order of the enumeration must match.
    return static_cast<Engine::DayOfWeek>(chrono::weekday(CalendarDate(_ticks)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
    return ShiftWithinCalendar(*this, LocalOffsetAt(*this));
}

DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to the moment being sought, so a first guess picks the right side of a clock change.
    const DateTime guess = ShiftWithinCalendar(*this, -LocalOffsetAt(*this));
    // Shifts the original value again, not the guess. Say clocks go from +1 to +2 at 01:00 UTC:
    // local 01:30 first finds +2, the guess 23:30 finds +1, and the result is 00:30 UTC.
    return ShiftWithinCalendar(*this, -LocalOffsetAt(guess));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokenise(pattern.empty() ? "MM/dd/yyyy HH:mm:ss" : pattern)) {
        const auto numberOrName = [&](int number, std::string_view name) {
            // One or two letters print the number, three the short name, and four or more the full
            // name.
            return token.Length() <= 2 ? token.Pad(number) : std::string(token.Shorten(name));
        };
        switch (token.Letter) {
        case 'y': text += token.Pad(token.Length() <= 2 ? Year() % 100 : Year()); break;
        case 'M': text += numberOrName(Month(), MonthNames[Month() - 1]); break;
        case 'd': text += numberOrName(Day(), DayNames[static_cast<size_t>(DayOfWeek())]); break;
        case 'H': text += token.Pad(Hour()); break;
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': text += token.Pad((Hour() + 11) % 12 + 1); break;
        case 'm': text += token.Pad(Minute()); break;
        case 's': text += token.Pad(Second()); break;
        case 'f': text += FractionText(_ticks, token.Length()); break;
        case 't': text += HalfDayNames[Hour() / 12]; break;
        default: text += token.Text;
        }
    }
    return text;
}

std::string DateTime::ToHttp() const {
    // The pattern prints "GMT" as fixed text without converting, so the value must already be UTC.
    // The same holds for the "Z" in ToIso.
    return ToString(HttpPattern);
}

std::string DateTime::ToIso() const {
    // Up to seven fraction digits are kept, so TryParseIso reads back the same tick.
    return ToString("yyyy-MM-dd'T'HH:mm:ss") + ShortFractionText(_ticks) + "Z";
}

DateTime DateTime::FromJson(const Json& json) {
    if (const std::optional<DateTime> value = TryParseIso(json.AsText()))
        return *value;
    throw JsonError(json.Dump() + " is not a date such as 2025-01-31T12:00:00Z");
}

Json DateTime::ToJson() const {
    return ToIso();
}

} // namespace Engine
