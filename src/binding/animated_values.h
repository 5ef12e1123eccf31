#pragma once

#include "binding/property.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// A counter whose shown amount a screen may move apart from the true one, with an optional capacity.
class AnimatedIntValue final : public virtual Object {
public:
    int Amount() const { return AmountProperty->GetValue(); }
    /// Also decides IsFull and snaps the shown amount.
    void SetAmount(int amount);
    int DisplayAmount() const { return DisplayAmountProperty->GetValue(); }
    /// Held to the capacity.
    void SetDisplayAmount(int amount);
    int Capacity() const { return CapacityProperty->GetValue(); }
    /// 0 or less means no limit. It takes effect with the next amount.
    void SetCapacity(int capacity);
    bool IsLimited() const { return IsLimitedProperty->GetValue(); }
    bool IsFull() const { return IsFullProperty->GetValue(); }
    void SetIsFull(bool isFull) { IsFullProperty->SetValue(isFull); }

    const Ref<Property<int>> AmountProperty = New<Property<int>>();
    const Ref<Property<int>> DisplayAmountProperty = New<Property<int>>();
    const Ref<Property<int>> CapacityProperty = New<Property<int>>();
    const Ref<Property<bool>> IsLimitedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsFullProperty = New<Property<bool>>();
};

/// Lets a view-model start an animation of its view and wait for the end. The view follows `Trigger` and calls the
/// command `AnimationFinished`.
class AnimationTriggerController final : public virtual Object {
public:
    explicit AnimationTriggerController(float timeoutSeconds);

    /// Lowers the trigger and raises it.
    void Animate();
    void Animate(float delay) { AnimateAsync(delay); }
    /// Animates after `delay` real seconds, then waits for the view, the time-out or the token. It always succeeds.
    Task<> AnimateAsync(float delay = 0, CancellationToken token = {});
    void Reset() { TriggerProperty->SetValue(false); }
    /// Ends every wait that is pending.
    void AnimationFinished() { ++_finishCount; }

    Ref<Property<bool>> TriggerProperty = New<Property<bool>>();

private:
    int _timeoutMs;
    int _finishCount = 0;
};

} // namespace TansyBrook
