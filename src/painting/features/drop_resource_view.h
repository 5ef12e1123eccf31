#pragma once

#include <string>

#include "camera/effects/template_instances_pool.h"
#include "engine/audio/sound_reference.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "view/ui_mesh_view_behaviour.h"

namespace Engine {
class Animation;
class PointerEventData;
} // namespace Engine

namespace TansyBrook {

class IEffectsService;
class IHapticsService;
class IImagePlacement;

/// A coin that hops out of a painted cell and lies there until it is collected. Lengths are in cells.
class DropResourceView final : public UIMeshViewBehaviour, public IPoolItem {
public:
    using Collected = Callback<void(const Ref<DropResourceView>&)>;
    static constexpr float DefaultCollectDuration = 0.3f;

    DropResourceView& Init(const Ref<IImagePlacement>& placement);
    DropResourceView& SetPosition(Vector3 worldPosition);
    /// The hop, during which it cannot be tapped.
    Task<> PlayAnimation();
    /// Rises for half the duration and calls back. Does nothing for a coin that is being collected.
    Task<> CollectAsync(bool playEffects, float duration, Collected onCollected = {});
    /// The same after real seconds, unless the coin has gone back to its pool by then.
    Task<> CollectAsync(float delay, bool playEffects, float duration, Collected onCollected);
    /// Collects a resting coin that is under the pointer.
    bool TryCollect(const PointerEventData& event, Collected onCollected);
    void Release() override;

    // The height, over the progress of each move.
    AnimationCurve DropAnimationCurve;
    AnimationCurve CollectAnimationCurve;
    /// The part that rises and falls.
    Weak<SceneObject> MoveRoot;
    /// How far it may drift while it drops.
    float Dispersion = 0;
    Vector2 MinMaxDuration{0};
    Vector2 MinMaxAmplitude{0};
    /// From the nearest camera to the distance at which the icon takes over.
    Vector2 ModelMinMaxScale{1};
    float IconScaleMultiplier = 2;
    Weak<SceneObject> ModelRoot;
    Weak<SceneObject> IconRoot;
    Weak<SceneObject> ClickRect;
    Weak<Animation> TargetAnimation;
    std::string DropAnimationName;
    SoundEventReference DropSound;

private:
    void LateUpdate() override;
    void OnDestroy() override { _lifetime.Cancel(); }
    void PlayCollectEffect();

    Inject<IEffectsService> _effects;
    Inject<IHapticsService> _haptics;
    Weak<IImagePlacement> _placement;
    bool _isDropping = false;
    bool _isCollected = false;
    CancellationSource _lifetime;
};

} // namespace TansyBrook
