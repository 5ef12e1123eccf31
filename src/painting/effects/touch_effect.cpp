/*
 * Places, scales and tints a puff, starts its particles and sets its removal. The sound is limited
 * across all touch effects by one time kept for the game, so puffs in quick succession may be
 * silent.
 */
#include "painting/effects/touch_effect.h"

#include "engine/animation/particles/particle_system.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

namespace {

constexpr double SoundIntervalSeconds = 0.1;

struct LastTouchSound {
    std::optional<double> Time;
};

} // namespace

DESCRIBE(TouchEffect, Effect) {
    FIELD(ParticleSystem);
    FIELD(ChildForColorise);
    FIELD(Duration);
    FIELD(Sound);
}

void TouchEffect::Play(Vector3 worldPosition, const Ref<SceneObject>& parent, Color color, float scale) {
    Node()->SetParent(parent, true);
    Node()->SetPosition(worldPosition);
    Node()->SetLocalScale(Vector3(scale));
    ParticleSystem->StartColor = color;
    for (const Weak<Engine::ParticleSystem>& child : ChildForColorise) {
        child->Node()->SetLocalScale(Vector3(scale));
        child->StartColor = color;
    }
    ParticleSystem->Play();
    Remove(Duration);
    TryPlaySound();
}

void TouchEffect::TryPlaySound() {
    std::optional<double>& last = GameLocal<LastTouchSound>().Time;
    // The first touch has no earlier time and sounds at once. Silent touches do not move the time:
    // with touches every 0.04 seconds, those at 0, 0.12 and 0.24 sound.
    if (last && Time::SinceStartup() - *last <= SoundIntervalSeconds)
        return;
    SoundEngine::PostEvent(Sound, Node());
    last = Time::SinceStartup();
}

} // namespace TansyBrook
