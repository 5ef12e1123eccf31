// What the source and the target of a flight of icons play as the icons leave or arrive.
#pragma once

#include <string>

#include "binding/scene/boolean_binding.h"
#include "engine/animation/ease.h"
#include "engine/animation/tweener.h"
#include "ui/flow/resource_flow_animation.h"

namespace TansyBrook {

class IEffectsService;

/// Shows the effect `EffectName` at its object for `Duration` seconds, while its bound value is true.
class EffectResourceFlowAnimation final : public BooleanBinding, public IResourceFlowAnimation {
public:
    /// The duration given is not used: the effect lasts `Duration`.
    void Play(float duration) override;

    std::string EffectName;
    float Duration = 0;
    /// The effect's parent; none is the component's own object.
    Weak<SceneObject> Container;
    /// Lets the effect load over a few frames instead of at once.
    bool AllowAsyncLoading = false;
    bool MustBeTriggered() const { return _mustBeTriggered; }

protected:
    void ApplyNewValue(bool value) override { _mustBeTriggered = value; }

private:
    Task<> PlayAsync();

    Inject<IEffectsService> _effects;
    bool _mustBeTriggered = false;
};

/// Swells its target by `ScaleMultiplier` and back. The pulse is made at the first play, with that play's duration and
/// the target's scale then, and every later play replays it.
class ScaleAnimation final : public Component, public IResourceFlowAnimation {
public:
    void Play(float duration) override;

    /// None is the component's own object.
    Weak<SceneObject> TargetTransform;
    float ScaleMultiplier = 1.5f;
    Ease FirstEasing = Ease::OutQuint;
    Ease LastEasing = Ease::InQuint;

private:
    Sequence _scaleAnimationSeq;
};

} // namespace TansyBrook
