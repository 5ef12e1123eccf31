/*
 * Runs the effects of the boosters: an effect is placed first, then its particles or sounds of
 * light are started, and Remove() ends it after a delay. The bomb also moves the canvas above it,
 * by adding differences to the canvas position, and gives back what it added when the shake ends
 * or the effect goes. The magic brush keeps emitting only while SetPosition() renews its timer.
 */
#include "painting/effects/booster_effects.h"

#include "engine/animation/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BombEffect, Effect) {
    FIELD(Particles);
    FIELD(Duration);
    FIELD(ShakeCurve);
}

// The parent comes first, because the scale is local to it and because Shake() looks for the
// canvas among the parents.
void BombEffect::Play(Vector3 worldPosition, float scale, const Ref<SceneObject>& parent, bool shake) {
    Node()->SetParent(parent, true);
    Node()->SetPosition(worldPosition);
    Node()->SetLocalScale(Vector3(scale));
    Particles->Play();
    if (shake)
        Shake();
    Remove(Duration);
}

void BombEffect::Shake() {
    const Ref<Canvas> canvas = Node()->GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    _shaken = canvas->Node();
    // The same number is the tween's end value and its length, and the ease is linear, so the
    // lambda receives elapsed seconds to look up in the curve.
    const float seconds = ShakeCurve.EndTime();
    _shake =
        Tweens::Value(this, 0.0f, seconds, seconds, [this](float time) { SetShakeOffset(ShakeCurve.Evaluate(time)); })
            .SetEase(Ease::Linear)
            .OnComplete(this, &BombEffect::StopShaking);
}

// Runs on completion, removal and destruction alike. The offset goes back to 0 before the canvas
// is forgotten, or the canvas would stay displaced; a repeated call changes nothing.
void BombEffect::StopShaking() {
    _shake.Kill();
    SetShakeOffset(0);
    _shaken = nullptr;
}

/// Each explosion adds its own offset and takes it back, so shakes that overlap leave the canvas where it was.
void BombEffect::SetShakeOffset(float offset) {
    // Offsets of 3, 5 and then 0 move the canvas by 3, 2 and -5, which sum to zero.
    const float change = offset - std::exchange(_shakeOffset, offset);
    if (_shaken)
        _shaken->SetLocalPosition(_shaken->LocalPosition() + Vector3(0, change, 0));
}

DESCRIBE(MagicBrushEffect, Effect) {
    FIELD(FadeDuration);
    FIELD(DisableEmittersDelay);
}

void MagicBrushEffect::OnCreate() {
    std::ranges::copy(Node()->GetComponentsInChildren<ParticleSystem>(true), std::back_inserter(_emitters));
}

// Without a parent the node keeps its place and scale, and the scale argument is not used.
void MagicBrushEffect::Play(float scale, const Ref<SceneObject>& parent) {
    if (parent) {
        Node()->SetParent(parent, true);
        Node()->SetLocalScale(Vector3(scale));
    }
    Activate();
    SetEmitting(true);
}

void MagicBrushEffect::SetPosition(Vector3 worldPosition) {
    Node()->SetPosition(worldPosition);
    SetEmitting(true);
    // SetEmitting() kills the running timer, so it must be called before the new one is set. With
    // a delay of 0.1, positions at 0 and 0.06 seconds end the emission at 0.16.
    _disabling = Tweens::After(this, DisableEmittersDelay, [this] { SetEmitting(false); });
}

void MagicBrushEffect::Stop() {
    SetEmitting(false);
    Remove(FadeDuration);
}

void MagicBrushEffect::SetEmitting(bool isEmitting) {
    _disabling.Kill();
    for (const Weak<ParticleSystem>& emitter : _emitters)
        emitter->EmissionEnabled = isEmitting;
}

DESCRIBE(PetBoosterEffect, Effect) {
    FIELD(Duration);
    FIELD(ZOffset);
}

void PetBoosterEffect::Play(const Ref<SceneObject>& parent, Vector3 worldPosition, float height) {
    Node()->SetParent(parent);
    Node()->SetPosition(worldPosition);
    // The shift is added in the parent's axes, after the world position has been set: a local (2,
    // 3, 0) with height 1 and ZOffset 10 becomes (2, 4, -10).
    Node()->SetLocalPosition(Node()->LocalPosition() + Vector3(0, height, -ZOffset));
    Remove(Duration);
}

DESCRIBE(SearchBoosterEffect, Effect) {
    FIELD(Particles);
    FIELD(Ring);
}

void SearchBoosterEffect::Stop() {
    SetShown(false);
    // Waits for the longest particle lifetime, so that the last sparkles can die out.
    Remove(Particles->Lifetime.Max);
}

void SearchBoosterEffect::SetShown(bool isShown) {
    Particles->EmissionEnabled = isShown;
    Ring->SetActive(isShown);
}

} // namespace TansyBrook
