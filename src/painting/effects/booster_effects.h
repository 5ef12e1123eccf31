#pragma once

#include <vector>

#include "camera/effects/effect.h"
#include "engine/animation/tweener.h"

namespace Engine {
class ParticleSystem;
}

namespace TansyBrook {

/// An explosion on the picture, which may shake the canvas that it is on.
class BombEffect final : public Effect {
public:
    void Play(Vector3 worldPosition, float scale, const Ref<SceneObject>& parent, bool shake);

    Weak<ParticleSystem> Particles;
    float Duration = 0;
    /// How far the canvas is raised, over seconds.
    AnimationCurve ShakeCurve;

private:
    void RemoveInternal() override { StopShaking(); }
    void OnDestroy() override { StopShaking(); }
    void Shake();
    void StopShaking();
    void SetShakeOffset(float offset);

    Tweener _shake;
    Weak<SceneObject> _shaken;
    float _shakeOffset = 0;
};

/// The sparkles behind the magic brush. They are emitted only while positions keep coming.
class MagicBrushEffect final : public Effect {
public:
    /// The parent may be none.
    void Play(float scale, const Ref<SceneObject>& parent);
    void SetPosition(Vector3 worldPosition);
    /// Lets the sparkles fade, and then removes the effect.
    void Stop();

    float FadeDuration = 1;
    float DisableEmittersDelay = 0.1f;

private:
    void OnCreate() override;
    void SetEmitting(bool isEmitting);

    std::vector<Weak<ParticleSystem>> _emitters;
    Tweener _disabling;
};

/// The puff in which a pet comes or goes.
class PetBoosterEffect final : public Effect {
public:
    void Play(const Ref<SceneObject>& parent, Vector3 worldPosition, float height);

    float Duration = 0;
    /// Towards the camera.
    float ZOffset = 10;
};

/// The ring and the sparkles of the magnifier.
class SearchBoosterEffect final : public Effect {
public:
    /// Hides the ring and lets the sparkles fade, and then removes the effect.
    void Stop();

    Weak<ParticleSystem> Particles;
    Weak<SceneObject> Ring;

private:
    void OnEnable() override { SetShown(true); }
    void SetShown(bool isShown);
};

} // namespace TansyBrook
