/*
 * Counts pause requests and stops game time while the count is above zero, restoring the earlier
 * scale once it falls back. Losing the focus goes through the same count, so regaining it does not
 * end a pause that others still hold.
 */
#include "core/time/time_scale_pause.h"

#include "core/events/application_events.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {

void TimeScalePause::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) == enabled)
        return;
    if (enabled)
        _applicationEvents->ApplicationFocused.Subscribe(this, &TimeScalePause::OnApplicationFocused);
    else
        _applicationEvents->ApplicationFocused.UnsubscribeAll(this);
}

void TimeScalePause::RequestPause(bool pause) {
    _pauseRequests += pause ? 1 : -1;
    const bool isPaused = _pauseRequests > 0;
    if (std::exchange(_isTimePaused, isPaused) == isPaused)
        return;
    // Read only on the change to paused: a second request would save the 0 set by the first.
    if (isPaused)
        _backupTimeScale = Time::Scale();
    Time::SetScale(isPaused ? 0 : _backupTimeScale);
}

void TimeScalePause::OnApplicationFocused(bool isFocused) {
    // The focus may have been lost during the start-up, when nobody was told: regaining it then releases nothing.
    if (std::exchange(_isPausedByFocus, !isFocused) == isFocused) {
        RequestPause(!isFocused);
        PausedByFocusChanged.Raise(!isFocused);
    }
}

} // namespace TansyBrook
