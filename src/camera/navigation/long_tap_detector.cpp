/*
 * Follows a press through three phases: OnPointerDown starts the wait, and Update moves it on to
 * holding and then to the finish, measuring each phase from _since. A press dropped while still
 * waiting raises no event. _isStarted outlives the hold and is cleared by the next accepted press,
 * which is why a release after the finish still raises OnInterrupted.
 */
#include "camera/navigation/long_tap_detector.h"

#include "engine/input/input.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(Navigation::LongTapDetector, Component) {}

namespace Navigation {

void LongTapDetector::OnPointerDown(const Ref<PointerEventData>& event) {
    if (Input::TouchCount() > 1)
        return;
    _isStarted = false;
    _press = event;
    _phase = Phase::Waiting;
    _since = Time::Now();
}

void LongTapDetector::Interrupt() {
    _phase = Phase::Idle;
    _press = nullptr;
    if (_isStarted)
        OnInterrupted.Raise(this);
}

void LongTapDetector::Update() {
    const double elapsed = Time::Now() - _since;
    switch (_phase) {
    case Phase::Idle: return;
    case Phase::Waiting:
        if (elapsed < StartDelay)
            return;
        if (Input::TouchCount() > 1) {
            _phase = Phase::Idle;
            _press = nullptr;
            return;
        }
        _isStarted = true;
        _phase = Phase::Holding;
        // The hold is timed from here, not from the touch, so a finish comes at least 0.58 s after
        // the press.
        _since = Time::Now();
        // Phase and _press are settled before the event goes out, so a handler may call Interrupt.
        OnStarted.Raise(this, std::exchange(_press, nullptr));
        return;
    case Phase::Holding:
        // Tested before the touch count, so a second finger on the finishing frame no longer
        // breaks the press.
        if (elapsed >= HoldDuration) {
            _phase = Phase::Idle;
            OnFinished.Raise(this);
        } else if (Input::TouchCount() > 1) {
            Interrupt();
        } else {
            OnHolding.Raise(this, static_cast<float>(elapsed / HoldDuration));
        }
        return;
    }
}

} // namespace Navigation
} // namespace TansyBrook
