/*
 * Gives views a counter with a true and a shown amount, and a trigger that starts an animation and
 * waits for its end. Both publish their state through described properties, and the view answers
 * the trigger with a command.
 */
#include "binding/animated_values.h"

#include "core/logging/log.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE(AnimatedIntValue) {
    PROPERTY(AmountProperty);
    PROPERTY(DisplayAmountProperty);
    PROPERTY(CapacityProperty);
    PROPERTY(IsLimitedProperty);
    PROPERTY(IsFullProperty);
}

void AnimatedIntValue::SetAmount(int amount) {
    AmountProperty->SetValue(amount);
    SetIsFull(IsLimited() && amount >= Capacity());
    SetDisplayAmount(amount);
}

void AnimatedIntValue::SetDisplayAmount(int amount) {
    // With a capacity of 5, an amount of 8 is shown as 5, while AmountProperty keeps the 8.
    DisplayAmountProperty->SetValue(IsLimited() ? std::min(amount, Capacity()) : amount);
}

void AnimatedIntValue::SetCapacity(int capacity) {
    CapacityProperty->SetValue(capacity);
    IsLimitedProperty->SetValue(capacity > 0);
}

DESCRIBE(AnimationTriggerController) {
    PROPERTY(TriggerProperty);
    COMMAND(Reset);
    COMMAND(AnimationFinished);
}

AnimationTriggerController::AnimationTriggerController(float timeoutSeconds)
    : _timeoutMs(RoundToInt(timeoutSeconds * 1000)) {}

// The trigger is lowered first, so that raising it is a change even if it was still up from the
// last time.
void AnimationTriggerController::Animate() {
    Reset();
    TriggerProperty->SetValue(true);
}

Task<> AnimationTriggerController::AnimateAsync(float delay, CancellationToken token) {
    if (delay > 0)
        co_await DelayRealtime(delay);
    // Noted before the trigger rises, so that a view which finishes at once, inside Animate, still
    // ends the wait.
    const int finishCount = _finishCount;
    const double deadline = Time::UnscaledNow() + _timeoutMs / 1000.0;
    if (!Log::Guard([this] { Animate(); }))
        co_return;
    while (_finishCount == finishCount && !token.IsCancelled() && Time::UnscaledNow() < deadline)
        co_await NextFrame();
}

} // namespace TansyBrook
