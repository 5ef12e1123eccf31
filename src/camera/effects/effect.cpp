/*
 * Runs the life of an effect from being handed out to being removed, at once or after a delay.
 * Removal returns the instance to its pool, or just hides it when it has none, and then calls the
 * subclass hook.
 */
#include "camera/effects/effect.h"

#include "camera/effects/effects_service.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(EffectType, Pooled, Shared);

DESCRIBE(Effect, Component) {
    FIELD(Type);
    COMMAND(RemoveImmediate);
}

void Effect::Initialize(const Ref<EffectPool>& pool, const Ref<IEffectsService>& manager) {
    _pool = pool;
    _manager = manager;
    InitializeInternal();
}

void Effect::Activate() {
    Node()->SetActive(true);
}

void Effect::Remove(float duration, CancellationToken token) {
    // A token that is already cancelled leaves any pending removal in force.
    if (token.IsCancelled())
        return;
    if (duration > 0)
        RemoveAfter(duration, token);
    else
        RemoveImmediate();
}

void Effect::RemoveImmediate() {
    _delayedRemoval.Cancel();
    if (_pool)
        _pool->Release(this);
    else
        Node()->SetActive(false);
    RemoveInternal();
}

void Effect::Release() {
    // A removal left pending would take the instance from its next user.
    _delayedRemoval.Cancel();
    Node()->SetLocalPosition(Vector3(0));
    Node()->SetLocalEulerAngles(Vector3(0));
    Node()->SetLocalScale(Vector3(1));
    Node()->SetActive(false);
}

Task<> Effect::RemoveAfter(float duration, CancellationToken token) {
    const CancellationToken replaced = _delayedRemoval.Restart();
    co_await Delay(duration, token);
    // The delay follows the caller's token, so a replaced wait still runs to its end and is
    // stopped here. After Remove(5) and then Remove(2), the effect goes at 2 seconds and the first
    // wait does nothing at 5.
    if (IsAlive() && !replaced.IsCancelled())
        RemoveImmediate();
}

DESCRIBE(AutoDestroyEffect, Effect) {
    FIELD(Duration);
}

void AutoDestroyEffect::Play(Vector3 worldPosition) {
    Node()->SetPosition(worldPosition);
    Remove(Duration);
}

} // namespace TansyBrook
