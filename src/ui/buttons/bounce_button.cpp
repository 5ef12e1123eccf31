/*
 * Animates a press with two sequences side by side, one for the scale and one for a flash of light
 * on a graphic. A press restarts both and shrinks the target; a release restarts them again and
 * adds the way back. PlayBounceOnce adds the way back to the press's own sequences instead, so the
 * parts play one after the other.
 */
#include "ui/buttons/bounce_button.h"

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"
#include "ui/sound/sound_on_click.h"

namespace TansyBrook {

DESCRIBE(BounceButton, BaseButton) {
    FIELD(DownScale);
    FIELD(DownDuration);
    FIELD(UpScale);
    FIELD(UpDuration);
    FIELD(BrightnessColor);
    FIELD(Target);
    FIELD(ScaleTarget);
    FIELD(BrightnessEffect);
    FIELD(OnStartBounce);
    COMMAND(PlayBounceOnce);
}

void BounceButton::Setup() {
    if (!ScaleTarget)
        ScaleTarget = Node();
}

void BounceButton::PlayBounceOnce() {
    RunActions(OnStartBounce, *this);
    ShowPress();
    // No restart in between: with the defaults it shrinks for 0.2 s, overshoots for 0.21 s and
    // settles for 0.09 s.
    AppendRelease(true);
}

void BounceButton::ShowPress() {
    RestartSequences();
    if (const auto sound = Node()->GetComponent<SoundOnClick>())
        _scaling.OnStart(sound, &SoundOnClick::OnPointerDownSilent);
    _scaling.Append(Tweens::Scale(ScaleTarget, DownScale, DownDuration));
    if (Target && BrightnessEffect) {
        BeginFlash();
        // Holds the light while the button shrinks, so that a fade appended by PlayBounceOnce
        // starts with the way back.
        _flashing.AppendInterval(DownDuration);
    }
}

void BounceButton::ShowRelease(bool wasDragged) {
    RestartSequences();
    if (const auto sound = Node()->GetComponent<SoundOnClick>())
        _scaling.OnStart(sound, &SoundOnClick::OnPointerUpSilent);
    // A drag skips the overshoot and only returns to scale 1.
    AppendRelease(!wasDragged);
}

void BounceButton::RestartSequences() {
    for (Sequence* sequence : {&_scaling, &_flashing}) {
        sequence->Kill();
        *sequence = Sequence(this);
        sequence->SetUnscaled();
    }
}

void BounceButton::AppendRelease(bool overshoots) {
    if (overshoots)
        _scaling.Append(Tweens::Scale(ScaleTarget, UpScale, 0.7f * UpDuration));
    _scaling.Append(Tweens::Scale(ScaleTarget, 1.0f, 0.3f * UpDuration));
    // The material is made by the first flash, so a button that never flashed has nothing to fade.
    if (!_flashMaterial)
        return;
    const auto light = [this](Color color) { _flashMaterial->SetColor("_Color", color); };
    // The colour fades to black at the same alpha, over the time of both scale steps together.
    _flashing.Append(Tweens::Value(this, BrightnessColor, Color{0, 0, 0, BrightnessColor.a}, UpDuration, light))
        .OnComplete(this, &BounceButton::EndFlash);
}

void BounceButton::BeginFlash() {
    if (!_flashMaterial)
        _flashMaterial = New<Material>(Assets::Current().Load<Shader>("UI/Brightness"));
    _flashMaterial->SetColor("_Color", BrightnessColor);
    // A press during a fade finds the flash material still on. Saving it as the original would
    // leave the graphic with it for good.
    if (Target->Material() != _flashMaterial)
        _originalMaterial = Target->Material();
    Target->SetMaterial(_flashMaterial);
}

void BounceButton::EndFlash() {
    // A material that something else has put on in the meantime stays.
    if (Target && Target->Material() == _flashMaterial)
        Target->SetMaterial(_originalMaterial);
}

} // namespace TansyBrook
