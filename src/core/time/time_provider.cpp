#include "core/time/time_provider.h"

#include <cmath>

#include "engine/host/stored_settings.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {
namespace {

constexpr std::string_view TimeShiftKey = "TimeShift";

} // namespace

void TimeProvider::SetTimeShift(int seconds) {
    _timeShift = seconds;
    if (seconds != 0)
        _settings->SetInt(TimeShiftKey, seconds);
    else
        _settings->DeleteKey(TimeShiftKey);
}

void TimeProvider::SyncTime(int utcServerTime) {
    _syncServerTime = utcServerTime;
    _syncLocalTime = MonotonicTime::GetTime();
    _timeShift = _settings->GetInt(TimeShiftKey, _timeShift);
}

int TimeProvider::GetUtcTime() const {
    return MonotonicTime::GetTime() + _syncServerTime - _syncLocalTime + _timeShift;
}

int MonotonicTime::GetTime() {
    // Rounded to milliseconds first, since sixty steps of 1/60 s add up to a hair under a second.
    return static_cast<int>(std::llround(Time::DeviceClock().MonotonicSeconds() * 1000) / 1000);
}

} // namespace TansyBrook
