/*
 * Gives feedback at the ends of a flight: one class places a timed effect at its own object, the
 * other pulses the scale of a target. Where no container or target is set, both store their own
 * object in the field, so later plays reuse it.
 */
#include "ui/flow/feedback_animations.h"

#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(EffectResourceFlowAnimation, BooleanBinding) {
    FIELD(EffectName);
    FIELD(Duration);
    FIELD(Container);
    FIELD(AllowAsyncLoading);
}

DESCRIBE(ScaleAnimation, Component) {
    FIELD(TargetTransform);
    FIELD(ScaleMultiplier);
    FIELD(FirstEasing);
    FIELD(LastEasing);
}

void EffectResourceFlowAnimation::Play(float) {
    PlayAsync();
}

Task<> EffectResourceFlowAnimation::PlayAsync() {
    if (!_mustBeTriggered || EffectName.empty() || Duration <= 0)
        co_return;
    try {
        if (!Container)
            Container = Node();
        const Ref<Effect> effect =
            AllowAsyncLoading ? co_await _effects->GetAsync(EffectName) : _effects->Get(EffectName);
        // Tested after the load, because the container can go away while an asynchronous load is
        // awaited.
        if (!effect || !Container)
            co_return;
        const Ref<SceneObject> node = effect->Node();
        node->SetParent(Ref(Container));
        node->SetLocalScale(Vector3(1));
        node->SetPosition(Node()->Position());
        node->SetActive(true);
        effect->Remove(Duration);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ScaleAnimation::Play(float duration) {
    if (!TargetTransform)
        TargetTransform = Node();
    // Replaying avoids reading the scale in mid-pulse, which would make a swollen size the new
    // rest size.
    if (_scaleAnimationSeq.IsActive()) {
        _scaleAnimationSeq.Restart();
        return;
    }
    const Ref<SceneObject> target = TargetTransform;
    const Vector3 rest = target->LocalScale();
    // From a rest scale of 1, with the multiplier 1.5 and a duration of 0.2, it reaches 1.5 after
    // 0.1 seconds and 1 again after 0.2.
    _scaleAnimationSeq = Sequence(this)
                             .Append(Tweens::Scale(target, rest * ScaleMultiplier, duration / 2).SetEase(FirstEasing))
                             .Append(Tweens::Scale(target, rest, duration / 2).SetEase(LastEasing));
    // Keeps the finished sequence active, so that the next play can restart it.
    _scaleAnimationSeq.SetAutoKill(false);
}

} // namespace TansyBrook
