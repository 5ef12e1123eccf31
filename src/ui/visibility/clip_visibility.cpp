/*
 * Shows and hides an object by playing clips, and reports each change to the base class with
 * BeginChange and EndChange. The two components built on Animation wait for the clip in a
 * coroutine and end the change themselves, unless a cancelled token tells them that another change
 * has overtaken it. The Animator one does not wait: its change ends when SetVisibilityState is
 * called from outside.
 */
#include "ui/visibility/clip_visibility.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {
namespace {

// Sampling at once puts the object in the clip's pose within this call, so the old pose is not
// seen for another frame.
void PlayFrom(Animation& animation, const std::string& clip, float normalizedTime, float speed) {
    const Ref<ClipState> state = animation.State(clip);
    state->Speed = speed;
    state->SetNormalizedTime(normalizedTime);
    animation.Play(clip);
    animation.Sample();
}

} // namespace

DESCRIBE(AnimationVisibilityComponent, GradualVisibilityComponent) {
    FIELD(ClipName);
    FIELD(ShowingSpeed);
    FIELD(HidingSpeed);
}

Task<> AnimationVisibilityComponent::SetVisibleAsync(bool isVisible, bool immediately) {
    try {
        const Ref<Animation> animation = Node()->GetComponent<Animation>();
        animation->RequireClip(ClipName);
        if (isVisible)
            _hides.Restart();
        else if (immediately)
            _shows.Restart();

        if (immediately) {
            // Speed 0 freezes the clip at one of its ends: 1 is the shown pose and 0 the hidden
            // one.
            PlayFrom(*animation, ClipName, isVisible ? 1 : 0, 0);
            EndChange(isVisible);
            co_return;
        }

        const Ref<ClipState> clip = animation->State(ClipName);
        clip->Speed = isVisible ? ShowingSpeed : -HidingSpeed;
        // A clip that is already playing just gets the new speed, and so turns round where it is.
        // Hiding 0.3 s into a 1 s clip at speed 1 plays 0.3 s backwards, though the wait below
        // still takes the full second. A stopped clip starts from the end that it has to leave.
        if (!animation->IsPlaying(ClipName))
            PlayFrom(*animation, ClipName, isVisible ? 0 : 1, clip->Speed);
        const CancellationToken overtaken = (isVisible ? _shows : _hides).Token();
        BeginChange(isVisible);
        co_await Delay(clip->Length());
        // The delay itself is not cancelled. An overtaken wait runs to its end and then does
        // nothing, as does one whose component has been destroyed meanwhile.
        if (IsAlive() && !overtaken.IsCancelled())
            EndChange(isVisible, Node());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void AnimationVisibilityComponent::Validate() const {
    Node()->GetComponent<Animation>()->RequireClip(ClipName);
}

DESCRIBE(DoubleAnimationVisibilityComponent, GradualVisibilityComponent) {
    FIELD(ShowingClip);
    FIELD(HidingClip);
    FIELD(ShowingSoundEvent);
    FIELD(HidingSoundEvent);
}

void DoubleAnimationVisibilityComponent::SetVisible(bool isVisible, bool immediately) {
    // Cancels the wait of the previous change, even when this one turns out to be immediate and
    // needs no wait.
    const CancellationToken token = _wait.Restart();
    const std::string& clip = isVisible ? ShowingClip : HidingClip;
    if (!clip.empty()) {
        const Ref<Animation> animation = Node()->GetComponent<Animation>();
        if (!animation->HasClip(clip)) {
            Log::Error(fmt::format("Failed to find clip '{}' in the Animation component.", clip),
                       LogMessageImportance::Low);
        } else if (immediately) {
            // Jumps to the end of the clip and returns before the sound, so an immediate change
            // with a valid clip is silent.
            PlayFrom(*animation, clip, 1, 1);
            EndChange(isVisible);
            return;
        } else {
            // Puts the object where the opposite change would have ended, so that anything the new
            // clip does not animate starts from there and not from a half-finished pose.
            if (const std::string& opposite = isVisible ? HidingClip : ShowingClip; animation->HasClip(opposite))
                PlayFrom(*animation, opposite, 1, 1);
            PlayFrom(*animation, clip, 0, 1);
        }
    }

    SoundEngine::PostEvent(isVisible ? ShowingSoundEvent : HidingSoundEvent, Node());
    if (!BeginChange(isVisible))
        return;
    // Has to come before the wait, which takes a clip on an object that is not running as
    // finished.
    if (isVisible)
        Node()->SetActive(true);
    WaitForAnimationComplete(clip, isVisible, token);
}

// The clip name is a copy because the coroutine goes on after its caller has returned.
Task<> DoubleAnimationVisibilityComponent::WaitForAnimationComplete(std::string clip, bool isVisible,
                                                                    CancellationToken token) {
    // A clip on an inactive object would never end.
    const Ref<Animation> animation = Node()->GetComponent<Animation>();
    // With an empty or unknown clip nothing is playing, so the loop is skipped and the change ends
    // without waiting a frame.
    while (animation && animation->IsRunning() && animation->IsPlaying(clip))
        co_await NextFrame(token);
    if (IsAlive() && !token.IsCancelled())
        EndChange(isVisible, Node());
}

void DoubleAnimationVisibilityComponent::Validate() const {
    for (const std::string& clip : {ShowingClip, HidingClip}) {
        if (!clip.empty())
            Node()->GetComponent<Animation>()->RequireClip(clip);
    }
}

DESCRIBE(AnimatorVisibilityComponent, GradualVisibilityComponent) {
    FIELD(Parameter);
    FIELD(ShowingSoundEvent);
    FIELD(HidingSoundEvent);
    PROPERTY(IsFaded);
    COMMAND(SetVisibilityState);
    COMMAND(SetFaded);
}

// The second argument is ignored: an immediate change also runs through the animator's
// transitions.
void AnimatorVisibilityComponent::SetVisible(bool isVisible, bool) {
    Node()->GetComponent<Animator>()->SetBool(Parameter, isVisible);
    BeginChange(isVisible);
    SoundEngine::PostEvent(isVisible ? ShowingSoundEvent : HidingSoundEvent, Node());
}

void AnimatorVisibilityComponent::Validate() const {
    // Makes a misspelt parameter name show up in validation, before SetVisible relies on it.
    Node()->GetComponent<Animator>()->RequireParameter(Parameter);
}

} // namespace TansyBrook
