/*
 * Spawns a particle effect when the bound value turns true, tints it by the current progress and
 * destroys it after a delay. Bind must have found the progress property, or no puff is played.
 */
#include "painting/heat/heat_progress_bar_particles_controller.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/scene/template.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeatProgressBarParticlesController, BooleanBinding) {
    FIELD(PositionObject);
    FIELD(Effect);
    FIELD(Parent);
    FIELD(EffectDelayMs);
    FIELD(Gradient);
    FIELD(ProgressVariablePath);
    FIELD(EffectShowDelay);
}

void HeatProgressBarParticlesController::Bind() {
    BooleanBinding::Bind();
    _progress = FindProperty<float>(ProgressVariablePath);
    if (!_progress) {
        Log::Trace(fmt::format("{} == null, {}, {}", GetContext(ProgressVariablePath) ? "_property" : "context",
                               Node()->Name(), ProgressVariablePath));
    }
}

void HeatProgressBarParticlesController::ApplyNewValue(bool value) {
    if (value && _progress && Time::UnscaledNow() >= _nextEffectTime)
        Play(EvaluateGradient(Gradient, _progress->GetValue()));
}

Task<> HeatProgressBarParticlesController::Play(Color color) {
    // Set before the wait, so the gap runs from the start of a puff: with a delay of 2, one at 10
    // s blocks others until 12 s.
    _nextEffectTime = Time::UnscaledNow() + EffectShowDelay;
    const Weak<SceneObject> effect = Effect->Instantiate(Parent);
    effect->SetPosition(PositionObject->Position());
    const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>();
    particles->StartColor = color;
    particles->Play();
    co_await Delay(EffectDelayMs / 1000.0);
    // The effect may have been destroyed during the wait; nothing of the controller is used after
    // it.
    if (effect)
        effect->Destroy();
}

} // namespace TansyBrook
