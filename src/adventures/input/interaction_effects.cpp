/*
 * Implements the visual answers of level objects: a looping squash while the character works, a
 * puff at each tap, and standing particles that a tap clears. The squash always works from the
 * scale recorded at creation. The particle effects come from the effects service, and the standing
 * ones are held weakly until a tap or the object's destruction gives them up.
 */
#include "adventures/input/interaction_effects.h"

#include "camera/effects/effect.h"
#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE(CharacterInteractionEffect, Component) {}

DESCRIBE(ScaleCharacterInteractionEffect, CharacterInteractionEffect) {
    FIELD(Duration);
    FIELD(TargetScale);
}

DESCRIBE_ENUM(UserInteractionParticlesType, Default, Foliage, Wood, Energy);

DESCRIBE(ParticlesUserInteractionEffect, UserInteractionEffect) {
    FIELD(Type);
}

DESCRIBE(ParticleInvertUserInteractionEffect, UserInteractionEffect) {
    FIELD(ParticlesName);
    FIELD(Delay);
}

namespace {

/// How long the standing particles take to go after a tap.
constexpr float InvertRemoveSeconds = 0.5f;

} // namespace

void ScaleCharacterInteractionEffect::OnCreate() {
    // Recorded before any tween runs, so a scale caught halfway through a squash never becomes the
    // one restored.
    _originalScale = Node()->LocalScale();
}

void ScaleCharacterInteractionEffect::Play() {
    try {
        // Ends a squash already running and restores the scale, so repeated plays neither overlap
        // nor add up.
        Cancel();
        // The tween's callbacks hold the object weakly, so they do not keep it alive and do
        // nothing to it once it is destroyed.
        const Weak<SceneObject> node = Node();
        const auto scale = [node](Vector3 value) {
            if (const Ref<SceneObject> alive = node)
                alive->SetLocalScale(value);
        };
        const auto current = [node] { return node ? node->LocalScale() : Vector3(1); };
        // With the default duration of 0.2, each half lasts 0.1 seconds; an object scaled (2, 2,
        // 2) goes to (2.4, 1.6, 2.4) and back.
        const float half = Duration * 0.5f;
        _tween = Sequence(this)
                     .Append(Tweens::To(this, current, scale, _originalScale * TargetScale, half))
                     .Append(Tweens::To(this, current, scale, _originalScale, half));
        // The loop has no end of its own; Cancel stops it.
        _tween.SetLoops(Tweener::Forever);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ScaleCharacterInteractionEffect::Cancel() {
    // Play calls this before the first tween exists, so it also runs on an empty sequence.
    std::exchange(_tween, Sequence()).Kill();
    if (const Ref<SceneObject> node = Node())
        node->SetLocalScale(_originalScale);
}

std::string ParticlesUserInteractionEffect::ParticlesName(UserInteractionParticlesType type) {
    switch (type) {
    case UserInteractionParticlesType::Foliage: return "UserInteractionParticles_Foliage";
    case UserInteractionParticlesType::Wood: return "UserInteractionParticles_Wood";
    case UserInteractionParticlesType::Energy: return "UserInteractionParticles_Energy";
    case UserInteractionParticlesType::Default: break;
    }
    return "UserInteractionParticles_Default";
}

void ParticlesUserInteractionEffect::OnStart() {
    // Worked out once at the start; changing Type afterwards does not change the particles.
    _particlesName = ParticlesName(Type);
}

void ParticlesUserInteractionEffect::Play() {
    _effectsService->Get<AutoDestroyEffect>(_particlesName)->Play(Node()->Position());
}

void ParticleInvertUserInteractionEffect::OnStart() {
    // Not awaited; the destroy token ends the wait if the object goes before the delay is over.
    ShowAsync(DestroyToken());
}

Task<> ParticleInvertUserInteractionEffect::ShowAsync(CancellationToken token) {
    co_await DelayRealtime(Delay, token);
    const Ref<Effect> effect = _effectsService->Get(ParticlesName);
    // The position is read after the delay, so the particles stand where the object is by then.
    effect->Node()->SetPosition(Node()->Position());
    _effect = effect;
}

void ParticleInvertUserInteractionEffect::OnDestroy() {
    // The particles belong to the effects' pool, and would otherwise stand where the object was.
    if (const Ref<Effect> effect = std::exchange(_effect, nullptr))
        effect->RemoveImmediate();
}

void ParticleInvertUserInteractionEffect::Play() {
    // Taking the reference out first means that later taps find nothing, and that OnDestroy does
    // not cut short a removal already under way.
    if (const Ref<Effect> effect = std::exchange(_effect, nullptr))
        effect->Remove(InvertRemoveSeconds);
}

} // namespace TansyBrook
