/*
 * Answers taps on room items and runs one animation that repeats without taps. A tap effect does
 * its whole response in Play, and what it must remember between taps sits in its members: the
 * running tween for the shake, the time of the last trigger for the animator. The others read the
 * present state back from the animation or from the variables controller, so they follow changes
 * made elsewhere. The repeating component lives between OnEnable and OnDisable, which start and
 * cancel one coroutine through a shared cancellation source.
 */
#include "rooms/effects/interaction_effects.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "model/variables/variables_controller.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

DESCRIBE(ShakeUserInteractionEffect, UserInteractionEffect) {
    FIELD(Duration);
    FIELD(ShakeCurve);
    COMMAND(Play);
}
DESCRIBE(SoundInteractionEffect, UserInteractionEffect) {
    FIELD(slotInteractionSound);
}
DESCRIBE(AnimationUserInteractionEffect, UserInteractionEffect) {
    FIELD(Animation);
}
DESCRIBE(AnimationByNameUserInteractionEffect, UserInteractionEffect) {
    FIELD(Animation);
    FIELD(ClipName);
    FIELD(soundOnAnimationPlay);
    FIELD(soundOnAnimationStop);
}
DESCRIBE(AnimatorTriggerUserInteractionEffect, UserInteractionEffect) {
    FIELD(animator);
    FIELD(trigger);
    FIELD(duration);
}
DESCRIBE(SwitchVariableUserInteractionEffect, UserInteractionEffect) {
    FIELD(variable);
    FIELD(values);
}
DESCRIBE(RepeatAnimationEffect, Component) {
    FIELD(Animation);
    FIELD(period);
}

void ShakeUserInteractionEffect::OnCreate() {
    _restScale = Node()->LocalScale();
}

void ShakeUserInteractionEffect::Play() {
    // The running tween goes first, so that two tweens do not write the same z when taps come
    // quickly.
    _shake.Kill();
    Node()->SetLocalScale(_restScale);
    // Held weakly, so that the closures kept by the tween do not keep the object alive.
    const Weak<SceneObject> node = Node();
    const auto depth = [node] { return node->LocalPosition().z; };
    const auto setDepth = [node](float z) {
        const Vector3 position = node->LocalPosition();
        node->SetLocalPosition({position.x, position.y, z});
    };
    _shake = Sequence(this).Append(Tweens::To(this, depth, setDepth, 0.0f, Duration).SetEase(ShakeCurve));
}

void SoundInteractionEffect::Play() {
    if (slotInteractionSound.IsValid())
        SoundEngine::PostEvent(slotInteractionSound, Node());
}

void AnimationUserInteractionEffect::Play() {
    // A tap during the clip is dropped, and the clip runs on to its end instead of starting over.
    if (!Animation->IsPlaying())
        Animation->Play();
}

void AnimationByNameUserInteractionEffect::Validate() const {
    if (Animation)
        Animation->RequireClip(ClipName);
}

void AnimationByNameUserInteractionEffect::Play() {
    if (Animation->IsPlaying()) {
        Animation->Stop();
        if (soundOnAnimationStop.IsValid())
            SoundEngine::PostEvent(soundOnAnimationStop, Node());
    } else {
        Animation->Play(ClipName);
        if (soundOnAnimationPlay.IsValid())
            SoundEngine::PostEvent(soundOnAnimationPlay, Node());
    }
}

void AnimatorTriggerUserInteractionEffect::Play() {
    const double now = Time::Now();
    // Ignored taps do not prolong the wait, because they leave lastPlayTime alone. With a duration
    // of 1 and a trigger at 10.0, a tap at 10.6 is dropped and one at 11.0 gets through.
    if (lastPlayTime && now - *lastPlayTime < duration)
        return;
    animator->SetTrigger(trigger);
    lastPlayTime = now;
}

void SwitchVariableUserInteractionEffect::Validate() const {
    if (values.empty())
        throw std::invalid_argument("The variable '" + variable + "' has no values to switch between.");
}

void SwitchVariableUserInteractionEffect::Play() {
    // Throws on an empty list, which also keeps the modulo below from dividing by zero.
    Validate();
    const std::string current = _variables->GetVariable(variable);
    const auto found = std::ranges::find(values, current);
    // The -1 makes an unlisted value land on index 0 after the increment. With three values, the
    // last has index 2 and gives 3 % 3 = 0. A value listed twice is found at its first place, so
    // in a, b, a, c the c is not reached by tapping.
    const auto index = found == values.end() ? -1 : found - values.begin();
    _variables->SetVariable(variable, values[static_cast<size_t>(index + 1) % values.size()]);
}

void RepeatAnimationEffect::OnEnable() {
    Repeat(_routine.Restart());
}

void RepeatAnimationEffect::OnDisable() {
    _routine.Cancel();
}

Task<> RepeatAnimationEffect::Repeat(CancellationToken token) {
    try {
        while (!token.IsCancelled()) {
            if (Animation && !Animation->IsPlaying())
                Animation->Play();
            // The period runs from check to check, not from the end of the clip. With a period of
            // 10, a clip of 12 seconds started at 0 is still playing at 10 and starts again at 20.
            // Cancelling during the wait ends the routine through the empty catch.
            co_await Delay(period, token);
        }
    } catch (const OperationCancelled&) {
    }
}

} // namespace TansyBrook
