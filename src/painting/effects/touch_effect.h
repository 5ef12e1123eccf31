#pragma once

#include <vector>

#include "camera/effects/effect.h"
#include "engine/audio/sound_reference.h"

namespace Engine {
class ParticleSystem;
}

namespace TansyBrook {

/// A coloured puff where a touch lands on the picture. All of them together sound at most ten times a second.
class TouchEffect final : public Effect {
public:
    void Play(Vector3 worldPosition, const Ref<SceneObject>& parent, Color color, float scale);

    Weak<Engine::ParticleSystem> ParticleSystem;
    /// Further systems that take the scale and the colour.
    std::vector<Weak<Engine::ParticleSystem>> ChildForColorise;
    float Duration = 0;
    SoundEventReference Sound;

private:
    void TryPlaySound();
};

} // namespace TansyBrook
