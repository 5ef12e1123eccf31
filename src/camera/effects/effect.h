#pragma once

#include "camera/effects/template_instances_pool.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class Effect;
class IEffectsService;

using EffectPool = TemplateInstancesPool<Effect>;

enum class EffectType {
    /// Each request gets an instance of its own, which goes back to the pool when it is removed.
    Pooled = 1,
    /// Every request gets the same instance, which hides when it is removed.
    Shared = 2,
};

/// A short-lived visual, on the root of its template, that code asks IEffectsService for by name.
class Effect : public Component, public IPoolItem {
public:
    /// Called each time a pooled instance is handed out.
    void Initialize(const Ref<EffectPool>& pool, const Ref<IEffectsService>& manager);
    void Activate();
    /// After that many seconds of game time, in place of any removal that is pending; at once for 0 or less.
    void Remove(float duration, CancellationToken token = {});
    void RemoveImmediate();
    void Release() final;

    EffectType Type = EffectType::Pooled;

protected:
    virtual void InitializeInternal() {}
    /// The instance is hidden by now.
    virtual void RemoveInternal() {}

    /// None for a shared instance.
    const Weak<IEffectsService>& Manager() const { return _manager; }

private:
    Task<> RemoveAfter(float duration, CancellationToken token);

    Weak<EffectPool> _pool;
    Weak<IEffectsService> _manager;
    CancellationSource _delayedRemoval;
};

/// Shows at a point for a fixed time.
class AutoDestroyEffect : public Effect {
public:
    void Play(Vector3 worldPosition);

    float Duration = 1;
};

} // namespace TansyBrook
