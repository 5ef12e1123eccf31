/*
 * Moves, scales and collects one pooled coin. Init starts a use of it and Release ends that use,
 * by restarting and cancelling the lifetime from which the coroutines take their tokens. Within a
 * use SetPosition has to come before PlayAnimation, which drifts from the position it finds. Two
 * flags tell the hop, the rest and the collecting apart, and LateUpdate switches between model and
 * icon by camera distance.
 */
#include "painting/features/drop_resource_view.h"

#include "camera/effects/effects_service.h"
#include "engine/animation/animation.h"
#include "engine/ui/events/event_data.h"
#include "painting/view/image_placement.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "services/haptics/haptics_service.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

namespace {

/// From further away the coin is an icon that keeps its size on the screen.
constexpr float IconDistance = 10;
// An icon at scale 4 gets an effect at scale 1.2.
constexpr float EffectScaleRatio = 0.3f;

float RandomWithin(Vector2 range) {
    return Random::Shared().Range(range.x, range.y);
}

} // namespace

DESCRIBE(DropResourceView, UIMeshViewBehaviour) {
    FIELD(DropAnimationCurve);
    FIELD(CollectAnimationCurve);
    FIELD(MoveRoot);
    FIELD(Dispersion);
    FIELD(MinMaxDuration);
    FIELD(MinMaxAmplitude);
    FIELD(ModelMinMaxScale);
    FIELD(IconScaleMultiplier);
    FIELD(ModelRoot);
    FIELD(IconRoot);
    FIELD(ClickRect);
    FIELD(TargetAnimation);
    FIELD(DropAnimationName);
    FIELD(DropSound);
}

DropResourceView& DropResourceView::Init(const Ref<IImagePlacement>& placement) {
    _placement = placement;
    _isDropping = _isCollected = false;
    _lifetime.Restart();
    MoveRoot->SetLocalPosition(Vector3(0));
    Node()->SetActive(true);
    return *this;
}

DropResourceView& DropResourceView::SetPosition(Vector3 worldPosition) {
    Node()->SetPosition(worldPosition);
    return *this;
}

Task<> DropResourceView::PlayAnimation() {
    const float duration = RandomWithin(MinMaxDuration);
    // Also keeps a zero out of the division below. With MinMaxDuration left at 0 to 0 the coin
    // does not hop and can be tapped at once.
    if (duration <= 0)
        co_return;
    _isDropping = true;
    TargetAnimation->Play(DropAnimationName);
    SoundEngine::PostEvent(DropSound, Node());

    const CancellationToken released = _lifetime.Token();
    const Vector3 start = Node()->LocalPosition();
    const Vector3 drift(Random::Shared().InsideUnitCircle() * Dispersion, 0);
    const float amplitude = RandomWithin(MinMaxAmplitude);
    // Collecting may start in mid-hop. It drives MoveRoot as well, so the hop gives way.
    for (float progress = 0; progress <= 1 && !_isCollected;) {
        progress += Time::Delta() / duration;
        // The node itself keeps the drift, while the height goes to MoveRoot alone.
        Node()->SetLocalPosition(start + drift * progress);
        MoveRoot->SetLocalPosition({0, DropAnimationCurve.Evaluate(progress) * amplitude, 0});
        co_await NextFrame(released);
    }
    _isDropping = false;
}

Task<> DropResourceView::CollectAsync(bool playEffects, float duration, Collected onCollected) {
    if (_isCollected || duration <= 0)
        co_return;
    // Set before the first wait, so that a second call returns at once.
    _isCollected = true;
    const CancellationToken released = _lifetime.Token();
    for (float progress = 0; progress <= 1;) {
        // With the default 0.3 s a frame of 0.03 s adds 0.2.
        progress += Time::Delta() * 2 / duration;
        MoveRoot->SetLocalPosition({0, CollectAnimationCurve.Evaluate(progress), 0});
        co_await NextFrame();
        // A coin released in the meantime gets neither the effect nor the callback.
        if (released.IsCancelled())
            co_return;
    }
    if (playEffects)
        PlayCollectEffect();
    onCollected(this);
}

Task<> DropResourceView::CollectAsync(float delay, bool playEffects, float duration, Collected onCollected) {
    // Taken before the delay: Init restarts the lifetime, so a token fetched afterwards could
    // belong to the coin's next use.
    const CancellationToken released = _lifetime.Token();
    co_await DelayRealtime(delay);
    if (!released.IsCancelled())
        co_await CollectAsync(playEffects, duration, std::move(onCollected));
}

bool DropResourceView::TryCollect(const PointerEventData& event, Collected onCollected) {
    if (_isDropping || _isCollected ||
        !ClickRect->LocalRect().Contains(ClickRect->InverseTransformPoint(event.CurrentRaycast.WorldPosition)))
        return false;
    CollectAsync(true, DefaultCollectDuration, std::move(onCollected));
    return true;
}

void DropResourceView::Release() {
    _isCollected = false;
    _lifetime.Cancel();
    Node()->SetActive(false);
}

void DropResourceView::LateUpdate() {
    if (!_placement)
        return;
    // In units of IconDistance. A camera at 5 gives 0.5, a model halfway between its two scales;
    // at 20 it gives 2, and with a multiplier of 2 an icon at scale 4.
    const float distance = _placement->CameraDistance() / IconDistance;
    SetCurrentViewMode(distance > 1 ? ViewMode::Icon : ViewMode::Model);
    if (CurrentViewMode() == ViewMode::Icon) {
        IconRoot->SetLocalScale(Vector3(distance * IconScaleMultiplier));
    } else {
        ModelRoot->SetLocalScale(Vector3(Lerp(ModelMinMaxScale.x, ModelMinMaxScale.y, distance)));
        // Kept up to date for PlayCollectEffect, which takes its size from the icon in both modes.
        IconRoot->SetLocalScale(ModelRoot->LocalScale());
    }
}

void DropResourceView::PlayCollectEffect() {
    const Ref<Effect> effect = _effects->Get("DropCollectingEffect");
    // Beside the coin, not under it, so that Release does not deactivate the effect together with
    // the coin.
    effect->Node()->SetParent(Node()->Parent());
    effect->Node()->SetPosition(IconRoot->Position());
    effect->Node()->SetLocalScale(IconRoot->LocalScale() * EffectScaleRatio);
    effect->Remove(1);
    _haptics->Play(HapticPresetKey::PixelPaintedRight);
}

} // namespace TansyBrook
