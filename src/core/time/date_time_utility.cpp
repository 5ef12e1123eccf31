/*
 * Converts between dates and Unix seconds, with ToUnixTime as the shared way back to 32 bits.
 * Local times are shifted dates counted from the same epoch.
 */
#include "core/time/date_time_utility.h"

#include "runtime/tasks/time.h"
#include "runtime/values/numbers.h"

namespace TansyBrook::DateTimeUtility {

DateTime DeviceUtcNow() {
    return DateTime::UnixEpoch().AddSeconds(Time::DeviceClock().UnixSeconds());
}

DateTime DeviceLocalNow() {
    return DeviceUtcNow().ToLocalTime();
}

int GetUnixTimestamp() {
    return ToUnixTime(DeviceUtcNow());
}

int GetUnixLocalTimestamp() {
    return ToUnixTime(DeviceLocalNow());
}

int ToUnixTime(DateTime time) {
    // Whole division cuts towards zero, so 1.5 seconds before the epoch gives -1.
    return SaturatingCast<int>((time - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond);
}

DateTime ConvertUnixTimeToDateTime(int unixTime) {
    return DateTime::FromUnixSeconds(unixTime);
}

int ToUtcTime(int localTime) {
    return ToUnixTime(ConvertUnixTimeToDateTime(localTime).ToUniversalTime());
}

int CalendarDaysBetween(int fromUtc, int toUtc) {
    // Times of day are cut off before subtracting: 23:59 to 00:01 the next day is 1, although only
    // two minutes pass.
    return (ConvertUnixTimeToDateTime(toUtc).Date() - ConvertUnixTimeToDateTime(fromUtc).Date()).Days();
}

int ToLocalTime(int utcTime) {
    return ToUnixTime(ConvertUnixTimeToDateTime(utcTime).ToLocalTime());
}

DateTime ConvertToDeviceTime(DateTime utcTime, DateTime serverUtcTime) {
    // Only the distance between the two game times matters: a target 90 seconds ahead gives the
    // device's present plus 90 seconds, however wrong its clock is.
    return DeviceLocalNow() + (utcTime - serverUtcTime);
}

DateTime ConvertToDeviceTime(DateTime utcTime, int serverUtcTime) {
    return ConvertToDeviceTime(utcTime, ConvertUnixTimeToDateTime(serverUtcTime));
}

float SecondsToMonths(int seconds) {
    return static_cast<float>(seconds) / SecondsInMonth;
}

} // namespace TansyBrook::DateTimeUtility
