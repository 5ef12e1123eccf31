#pragma once

#include "runtime/types/type_id.h"
#include "runtime/values/date_time.h"

/// Between Unix seconds, which the game keeps in 32 bits, and dates. The device's clock is the player's to set, so
/// rules of the game ask ITimeProvider for the present instead.
namespace TansyBrook::DateTimeUtility {

constexpr int SecondsInMonth = 2628000;

DateTime DeviceUtcNow();
DateTime DeviceLocalNow();
int GetUnixTimestamp();
/// The device's local time, counted as if it were UTC.
int GetUnixLocalTimestamp();

/// Drops the fraction, and saturates.
int ToUnixTime(DateTime time);
inline int ConvertDateTimeToUnixTime(DateTime time) {
    return ToUnixTime(time);
}
DateTime ConvertUnixTimeToDateTime(int unixTime);
int ToUtcTime(int localTime);
/// How many UTC midnights lie between the two moments: negative when `to` is on an earlier date. A change of year
/// counts like any other night.
int CalendarDaysBetween(int fromUtc, int toUtc);
int ToLocalTime(int utcTime);

/// What the device's local clock will show when the game clock, now at `serverUtcTime`, reaches `utcTime`.
DateTime ConvertToDeviceTime(DateTime utcTime, DateTime serverUtcTime);
DateTime ConvertToDeviceTime(DateTime utcTime, int serverUtcTime);

float SecondsToMonths(int seconds);

} // namespace TansyBrook::DateTimeUtility
