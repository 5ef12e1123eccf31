/*
 * Hides its particle systems at the start and shows them when a marked object enters the trigger.
 * Each system then runs in its own task, which hides it again once it has stopped playing.
 */
#include "camera/effects/particles_trigger.h"

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

Task<> PlayParticles(Weak<ParticleSystem> particles) {
    try {
        particles->Node()->SetActive(true);
        // This relies on activation to start playback: a system that is not playing by now is
        // hidden at once.
        while (particles->IsPlaying())
            co_await NextFrame();
        particles->Node()->SetActive(false);
    } catch (const std::exception& error) {
        Log::Trace(Log::Describe(error));
    }
}

} // namespace

DESCRIBE(ShaderInteractionObject, Component) {}

DESCRIBE(ParticlesTrigger, Component) {
    FIELD(Particles);
    FIELD(Collider);
}

void ParticlesTrigger::OnTriggerEnter(const Ref<SceneObject>& other) {
    if (Particles.empty() || !Collider->Enabled() || !other->GetComponent<ShaderInteractionObject>())
        return;
    for (const Weak<ParticleSystem>& particles : Particles)
        PlayParticles(particles);
    // With the collider off, later entries fail the check above, so the particles play once until
    // something enables it again.
    Collider->SetEnabled(false);
}

void ParticlesTrigger::OnStart() {
    for (const Weak<ParticleSystem>& particles : Particles)
        particles->Node()->SetActive(false);
}

} // namespace TansyBrook
