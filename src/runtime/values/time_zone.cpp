/*
 * Finds time zones by name and gives their offset from UTC at a moment. TryFind sets either a
 * fixed offset or database rules, and OffsetAt uses whichever is there; a zone with neither asks
 * the operating system. The device's zone is kept per running game, with the machine's zone as the
 * answer when no game runs.
 */
#include "runtime/values/time_zone.h"

#include <ctime>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "runtime/objects/game_local.h"
#include "runtime/objects/runtime.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"

namespace Engine {
namespace {

constexpr int MaxOffsetMinutes = 14 * 60;

struct DeviceZone {
    TimeZone Zone;
};

std::optional<TimeSpan> TryParseOffset(std::string_view text) {
    if (text == "UTC" || text == "GMT" || text == "Z")
        return TimeSpan();
    // The sign is required, and the minutes may follow with or without a colon: "+530" can only
    // split into 5 and 30. Names are matched in upper case only.
    static const Pattern Form(R"(^(?:UTC|GMT)?([+-])(\d{1,2})(?::?(\d\d))?$)");
    const auto match = Form.Find(text);
    if (!match)
        return std::nullopt;
    const int hours = std::stoi(match->Groups[2]);
    const int minutes = match->Groups[3].empty() ? 0 : std::stoi(match->Groups[3]);
    const int total = hours * 60 + minutes;
    if (minutes >= 60 || total > MaxOffsetMinutes)
        return std::nullopt;
    // The sign covers hours and minutes together, so "-05:30" is -330 minutes.
    return TimeSpan::FromMinutes(match->Groups[1] == "-" ? -total : total);
}

} // namespace

// Keeps the ICU types out of the header. Copies of a TimeZone share one instance, which is const.
class TimeZone::Rules {
public:
    explicit Rules(std::unique_ptr<icu::TimeZone> zone) : _zone(std::move(zone)) {}

    TimeSpan OffsetAt(DateTime utc) const {
        int32_t raw = 0;
        int32_t summer = 0;
        UErrorCode status = U_ZERO_ERROR;
        // ICU wants milliseconds, and false says that the moment is in UTC, not local time. The
        // standard offset and the summer shift come apart and are summed; a failure counts as no
        // offset.
        _zone->getOffset(static_cast<UDate>(utc.ToUnixSeconds()) * 1000, false, raw, summer, status);
        return U_SUCCESS(status) ? TimeSpan::FromMilliseconds(raw + summer) : TimeSpan();
    }

private:
    std::unique_ptr<icu::TimeZone> _zone;
};

std::optional<TimeZone> TimeZone::TryFind(std::string_view name) {
    const std::string trimmed = Trim(name);
    TimeZone zone;
    zone._name = trimmed;
    // An empty name marks the machine's zone, so it must not come out of a search.
    if (trimmed.empty())
        return std::nullopt;
    if (const std::optional<TimeSpan> offset = TryParseOffset(trimmed)) {
        zone._fixed = offset;
        return zone;
    }
    // The database answers an unknown name with a zone of its own that reads as UTC, so the name is checked first.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystem = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(trimmed), canonical, isSystem, status);
    // ICU also accepts custom names such as "GMT+15:00" but does not count them as system zones,
    // so refusing those keeps the 14-hour limit.
    if (U_FAILURE(status) || !isSystem)
        return std::nullopt;
    // The rules come from the canonical name, while the zone keeps the name it was asked for.
    zone._rules = std::make_shared<Rules>(std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(canonical)));
    return zone;
}

TimeSpan TimeZone::OffsetAt(DateTime utc) const {
    if (_fixed)
        return *_fixed;
    if (_rules)
        return _rules->OffsetAt(utc);
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // tm_gmtoff already includes summer time at that moment.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

const TimeZone& DeviceTimeZone() {
    static const TimeZone Machine;
    return Runtime::TryCurrent() ? GameLocal<DeviceZone>().Zone : Machine;
}

void SetDeviceTimeZone(TimeZone zone) {
    GameLocal<DeviceZone>().Zone = std::move(zone);
}

} // namespace Engine
