/*
 * Splits one heat value into the actual value, the bar that is shown and a trail behind it. Each
 * tick enters through AnimateValue, which moves the band index by at most one and then picks a
 * sudden rise, a fall or a plain follow. The rise and the fall run as coroutines that share one
 * cancellation source, so starting either ends the other's claim on the bar, and flags remember
 * whether the opening pause has already been waited out.
 */
#include "painting/screen/heat_progress_component.h"

#include "defs/painting/heat_progress_def.h"
#include "runtime/types/describe.h"
#include "view/tween.h"

namespace TansyBrook {
namespace {

Task<> Move(Ref<Property<float>> shown, float from, float to, float seconds, CancellationToken token = {}) {
    return Tween::ToAsync(from, to, seconds,
                          {shown, [property = shown.Get()](float value) { property->SetValue(value); }},
                          {.Token = token});
}

} // namespace

DESCRIBE(HeatProgressComponent, Context) {
    PROPERTY(IsVisibleProperty);
    PROPERTY(StatusProperty);
    PROPERTY(ActualValueProperty);
    PROPERTY(SmoothValueProperty);
    PROPERTY(DarknedValueProperty);
    PROPERTY(DarknedVisibleProperty);
    PROPERTY(ErrorVisibleProperty);
    PROPERTY(AnimStatus);
    PROPERTY(AnimError);
    PROPERTY(ProgressDecreaseTrigger);
}

void HeatProgressComponent::SetValue(float value) {
    ActualValueProperty->SetValue(value);
    SmoothValueProperty->SetValue(value);
    // A value that no band contains ends at the last index, and an empty list gives 0.
    int status = 0;
    while (status + 1 < std::ssize(_def->Statuses) && !_def->Statuses[status].Contains(value))
        ++status;
    StatusProperty->SetValue(status);
}

void HeatProgressComponent::AnimateValue(float value) {
    StepStatus(value);
    // Read before it is overwritten: the size of the rise and the start of the trail both depend
    // on it.
    const float old = ActualValue();
    ActualValueProperty->SetValue(value);
    if (value - old > _def->ErrorAnimThreshold) {
        AnimError->Animate();
        SmoothError();
    } else if (value < SmoothValue()) {
        ProgressDecreaseTrigger->Animate();
        SmoothTrail(old);
    } else if (!_isSmoothing) {
        ErrorVisibleProperty->SetValue(false);
        SmoothValueProperty->SetValue(value);
    }
    // While a trail shows, the bar itself stays on the heat and just the trail lags.
    if (DarknedVisibleProperty->GetValue())
        SmoothValueProperty->SetValue(value);
}

/// A band at a time, so that each has its animation.
void HeatProgressComponent::StepStatus(float value) {
    if (_def->Statuses.empty())
        return;
    const HeatProgressStatus& band = _def->Statuses[Status()];
    // A jump from band 0 into band 2 gives status 1 on this call and 2 on the next.
    const int next = Status() + (value < band.Low ? -1 : value > band.High ? 1 : 0);
    if (next == Status() || next < 0 || next >= std::ssize(_def->Statuses))
        return;
    StatusProperty->SetValue(next);
    AnimStatus->Animate();
}

Task<> HeatProgressComponent::SmoothError() {
    ErrorVisibleProperty->SetValue(true);
    DarknedVisibleProperty->SetValue(false);
    _darknedSmoothStarted = false;
    const CancellationToken token = _smoothing.Restart();
    _isSmoothing = true;
    // Once a run has waited out the pause, later runs skip it, so a series of sudden rises does
    // not keep putting off the catching up.
    if (!_errorSmoothStarted) {
        co_await Delay(_def->SmoothDelay);
        _errorSmoothStarted = true;
    }
    // A newer run may have started during the pause. It owns the flags and the visibility now, so
    // this one leaves them untouched.
    if (token.IsCancelled())
        co_return;
    while (_freezeError) {
        co_await NextFrame();
        AnimError->Animate();
    }
    co_await CatchUp(SmoothValueProperty, token);
    if (token.IsCancelled())
        co_return;
    ErrorVisibleProperty->SetValue(false);
    _isSmoothing = _errorSmoothStarted = false;
}

Task<> HeatProgressComponent::SmoothTrail(float valueBeforeFall) {
    DarknedVisibleProperty->SetValue(true);
    SmoothValueProperty->SetValue(ActualValue());
    ErrorVisibleProperty->SetValue(false);
    const CancellationToken token = _smoothing.Restart();
    _isSmoothing = true;
    if (!_darknedSmoothStarted) {
        // The first fall during the pause sets where the trail begins. Falling from 0.8 to 0.6 and
        // then to 0.5 keeps it at 0.8.
        if (!std::exchange(_darknedSmoothAwaiting, true))
            DarknedValueProperty->SetValue(valueBeforeFall);
        co_await Delay(_def->SmoothDelay);
        _darknedSmoothAwaiting = false;
        _darknedSmoothStarted = true;
    }
    while (_freezeError)
        co_await NextFrame();
    co_await CatchUp(DarknedValueProperty, token);
    if (token.IsCancelled())
        co_return;
    DarknedVisibleProperty->SetValue(false);
    _isSmoothing = _darknedSmoothStarted = false;
}

// The token is checked first because a run can be cancelled while it is held in the freeze loop.
// The target is read once, at the start of the move.
Task<> HeatProgressComponent::CatchUp(Ref<Property<float>> shown, CancellationToken token) {
    if (!token.IsCancelled())
        co_await Move(shown, shown->GetValue(), ActualValue(), _def->SmoothDuration, token);
}

Task<> HeatProgressComponent::CoolOffOnRetry() {
    StatusProperty->SetValue(0);
    ActualValueProperty->SetValue(0);
    co_await Delay(_def->CoolOffDelay);
    // Starts from 1 whatever the bar showed before, and takes no token, so the smoothing runs do
    // not cancel it.
    co_await Move(SmoothValueProperty, 1, 0, _def->CoolOffDuration);
}

} // namespace TansyBrook
