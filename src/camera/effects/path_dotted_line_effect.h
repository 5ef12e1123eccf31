// A walking route drawn as dots that pop in one after another from its start to its end, and later shrink away in
// turn, end first.
#pragma once

#include <span>

#include "camera/effects/effect.h"
#include "engine/animation/tweener.h"

namespace TansyBrook {

class PathDot;

/// Asked for as "Effects/PathLine". Its dots come from a pool of its own and are used again for every path.
class PathDottedLineEffect final : public Effect {
public:
    /// The time a path of that length takes to show: at ShowingSpeed, and at least half a second.
    float CalculateShowingDuration(float pathLength) const;
    /// Replaces the dots of an earlier path at once. A duration of 0 is ShowingDuration.
    void DisplayPath(std::span<const Vector3> points, float duration);
    /// After HidingDelay, shrinks the dots away and then goes back to the effects' pool; does not wait for that.
    void Hide();

    Ref<Template> DotTemplate;
    float DistanceBetweenDots = 1;
    float ShowingDuration = 1;
    /// Length of path shown per second.
    float ShowingSpeed = 40;
    float HidingDelay = 1;
    /// The span over which the dots start shrinking.
    float HidingDuration = 0.5f;
    Ref<TemplateInstancesPool<PathDot>> DotsPool;

private:
    void Setup() override;
    void InitializeInternal() override;
    void RemoveInternal() override;
    void PlaceDot(Vector3 position, float delay);
    void ReleaseDotsImmediately();
    Task<> HideAsync();

    Inject<Container> _container;
};

/// One dot of a path, in its effect's pool.
class PathDot final : public Component, public IPoolItem {
public:
    static constexpr float ShowAnimationDuration = 0.6f;
    static constexpr float HideAnimationDuration = 0.3f;

    /// Hands the dot out for a new life.
    void Take(const Ref<TemplateInstancesPool<PathDot>>& pool);
    /// Grows in after `delay` seconds of game time, unless hidden or released first.
    Task<> ShowAsync(float delay);
    /// Shrinks away after `delay` seconds of game time and goes back to its pool.
    Task<> HideAsync(float delay);
    /// Ends the dot's life at once: what is pending for it does nothing.
    void ReleaseImmediately();
    void Release() override;

    /// The dot is waiting to show or is shown.
    bool IsInUse() const { return Ref<TemplateInstancesPool<PathDot>>(_pool) != nullptr; }

private:
    void OnCreate() override { _defaultScale = Node()->LocalScale(); }
    void StopTweens();

    Weak<TemplateInstancesPool<PathDot>> _pool;
    CancellationSource _lifetimeCts;
    CancellationSource _showingCts;
    Vector3 _defaultScale{1};
    Engine::Tweener _move;
    Engine::Tweener _scale;
};

} // namespace TansyBrook
