/*
 * Draws the drag ring by running a curve frame by frame over its alpha and, while showing, its
 * fill. Showing and hiding share one cancellation source, and restarting it stops whichever was
 * running. ShowTemporary() chains the two, and ChangeColor() chooses between a pulse, a new flash
 * and hiding by the stored flags. Setup() must have found the canvas group and the first child
 * before any of this runs.
 */
#include "painting/effects/drag_touch_circle_effect.h"

#include "engine/animation/tweens.h"
#include "engine/host/stored_settings.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "services/haptics/haptics_service.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

namespace {

constexpr std::string_view IsTemporaryKey = "DragTouchCircleConfiguration.IsTemporary";
constexpr std::string_view RestartOnColorChangeKey = "DragTouchCircleConfiguration.RestartOnColorChange";

} // namespace

DESCRIBE(DragTouchCircleEffect, Effect) {
    FIELD(ShowAnimation);
    FIELD(HideAnimation);
    FIELD(AnimationDuration);
    FIELD(Target);
    FIELD(TouchDragOnSound);
    FIELD(TouchDragOffSound);
}

bool DragTouchCircleEffect::Configuration::IsTemporary() {
    // Stored as an integer: a missing key reads as 1, and zero or less means off.
    return StoredSettings::Current().GetInt(IsTemporaryKey, 1) > 0;
}

void DragTouchCircleEffect::Configuration::SetIsTemporary(bool value) {
    StoredSettings::Current().SetInt(IsTemporaryKey, value);
}

bool DragTouchCircleEffect::Configuration::RestartOnColorChange() {
    return StoredSettings::Current().GetInt(RestartOnColorChangeKey, 1) > 0;
}

void DragTouchCircleEffect::Configuration::SetRestartOnColorChange(bool value) {
    StoredSettings::Current().SetInt(RestartOnColorChangeKey, value);
}

void DragTouchCircleEffect::Setup() {
    _canvasGroup = Node()->GetComponent<CanvasGroup>();
    // Pulses scale this child and not the node itself, whose scale belongs to SetScale().
    _scaleTarget = Node()->Children().at(0);
}

DragTouchCircleEffect& DragTouchCircleEffect::SetColor(Color color) {
    Target->SetColor(color);
    return *this;
}

DragTouchCircleEffect& DragTouchCircleEffect::SetParent(const Ref<SceneObject>& parent) {
    if (Node()->Parent() != parent)
        Node()->SetParent(parent);
    return *this;
}

DragTouchCircleEffect& DragTouchCircleEffect::SetPosition(Vector3 worldPosition) {
    Node()->SetPosition(worldPosition);
    return *this;
}

DragTouchCircleEffect& DragTouchCircleEffect::SetScale(float scale) {
    Node()->SetLocalScale(Vector3(scale));
    return *this;
}

// No colour hides a lasting ring, while a temporary one is left to end by itself. A new colour
// makes a lasting ring pulse, and a temporary one flash again if that flag is on; the ring is
// tinted in either case.
void DragTouchCircleEffect::ChangeColor(std::optional<Color> color) {
    const bool isTemporary = Configuration::IsTemporary();
    if (!color) {
        if (!isTemporary)
            Hide();
        return;
    }
    if (!isTemporary)
        Pulse();
    else if (Configuration::RestartOnColorChange())
        ShowTemporary();
    SetColor(*color);
}

Task<> DragTouchCircleEffect::ShowTemporary() {
    const Task<> showing = ShowAsync();
    // ShowAsync() has restarted the source by now, so this token belongs to this very flash. Taken
    // any earlier, it would be the one that the restart cancels.
    const CancellationToken replaced = _animation.Token();
    co_await showing;
    // The hiding of a flash that was cut short would end the one that took its place.
    if (IsAlive() && !replaced.IsCancelled())
        co_await HideAsync();
}

Task<> DragTouchCircleEffect::ShowAsync() {
    SoundEngine::PostEvent(TouchDragOnSound, Node());
    co_await AnimateAsync(false, _animation.Restart());
    _haptics->Play(HapticPresetKey::DragPaintingStarted);
}

Task<> DragTouchCircleEffect::HideAsync() {
    SoundEngine::PostEvent(TouchDragOffSound, Node());
    // The token is kept for Remove() too; it is already cancelled if a newer animation cut this
    // one short.
    const CancellationToken token = _animation.Restart();
    co_await AnimateAsync(true, token);
    if (IsAlive())
        Remove(0, token);
}

Task<> DragTouchCircleEffect::AnimateAsync(bool hiding, CancellationToken token) {
    const AnimationCurve& curve = hiding ? HideAnimation : ShowAnimation;
    // The first state is set before any wait, so the ring does not show a stale one for a frame.
    ApplyState(curve.Evaluate(0), hiding);
    for (float elapsed = 0; elapsed < AnimationDuration;) {
        co_await NextFrame();
        // The wait may outlast both this animation and the effect, so both are checked before the
        // state is touched again.
        if (token.IsCancelled() || !IsAlive())
            co_return;
        elapsed += Time::Delta();
        // The clamp lands the last step on the curve's end: with 0.225 seconds and frames of 0.1,
        // the curve is read at 0, 0.44, 0.89 and 1.
        ApplyState(curve.Evaluate(Clamp01(elapsed / AnimationDuration)), hiding);
    }
}

void DragTouchCircleEffect::ApplyState(float value, bool hiding) {
    _canvasGroup->SetAlpha(Clamp01(value));
    // A hiding ring keeps its fill and only fades.
    if (!hiding)
        Target->SetFillAmount(value);
    _scaleTarget->SetLocalScale(Vector3(1));
}

void DragTouchCircleEffect::Pulse() {
    // Auto-kill is off, so a finished sequence can be restarted here. The rest scale is thus
    // measured once, and not from a ring that is halfway through a pulse. From a rest of 1 it goes
    // to 1.45, 0.85 and back to 1 in 0.8 seconds.
    if (_pulse.IsActive()) {
        _pulse.Restart();
        return;
    }
    const Vector3 rest = _scaleTarget->LocalScale();
    _pulse = Sequence(this)
                 .Append(Tweens::Scale(_scaleTarget, rest * 1.45f, 0.3f))
                 .Append(Tweens::Scale(_scaleTarget, rest * 0.85f, 0.2f))
                 .Append(Tweens::Scale(_scaleTarget, rest, 0.3f))
                 .SetEase(Ease::OutSine)
                 .SetAutoKill(false);
}

} // namespace TansyBrook
