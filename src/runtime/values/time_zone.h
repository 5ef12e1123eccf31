#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/values/date_time.h"

namespace Engine {

/// The rule that turns a moment in UTC into the time on a wall clock: the machine's own zone, a fixed offset from
/// UTC, or a zone of the time-zone database with its summer times.
class TimeZone {
public:
    /// The machine's zone.
    TimeZone() = default;

    /// Reads "+03:00", "-0530", "UTC+2", "UTC", "Z", or a database name such as "Europe/Berlin"; none for anything
    /// else, and for offsets beyond 14 hours.
    static std::optional<TimeZone> TryFind(std::string_view name);

    /// "" for the machine's zone; otherwise the name it was found by.
    const std::string& Name() const { return _name; }
    bool IsMachine() const { return _name.empty(); }
    /// How far the wall clock is ahead of UTC at that moment.
    TimeSpan OffsetAt(DateTime utc) const;

private:
    class Rules;

    std::string _name;
    std::optional<TimeSpan> _fixed;
    std::shared_ptr<const Rules> _rules;
};

/// The zone of the device's local times in the running game: the machine's until set, and outside a game.
const TimeZone& DeviceTimeZone();
void SetDeviceTimeZone(TimeZone zone);

} // namespace Engine
