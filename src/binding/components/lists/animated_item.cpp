/*
 * Three ways to play the entrance and exit of a list's element: two through clips of an Animation,
 * one through a bool parameter of an Animator. Show starts the entrance and returns without
 * waiting. Dismiss awaits the variant's PlayExit and then destroys the node, so the task that
 * PlayExit returns decides how long the element stays on screen.
 */
#include "binding/components/lists/animated_item.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "runtime/types/describe.h"
#include "ui/animation/item_animations.h"

namespace TansyBrook {

DESCRIBE(AnimatedItem, Component) {}

Task<> AnimatedItem::Dismiss() {
    // Runs however the coroutine ends, so a PlayExit that throws still takes the node away. The
    // test passes over a node that is already gone after the wait.
    const Finally destroy([this] {
        if (Node())
            Node()->DestroyNow();
    });
    if (IsRunning())
        co_await PlayExit();
}

namespace {

class AnimationAnimatedItem final : public AnimatedItem {
public:
    void Show() override { PlayAnimationClip(EnterClipName, 1); }

    void Validate() const override {
        TargetAnimation()->RequireClip(EnterClipName);
        TargetAnimation()->RequireClip(ExitClip());
    }

    std::string EnterClipName = "Showing";
    std::string ExitClipName = "Hiding";
    /// Otherwise the exit is the entrance backwards.
    bool IndividualExitClip = false;

private:
    Ref<Animation> TargetAnimation() const { return OrOwn<Animation>(nullptr, *this); }
    // With the default names the exit is "Showing" at speed -1, or "Hiding" at speed 1 once
    // IndividualExitClip is set.
    const std::string& ExitClip() const { return IndividualExitClip ? ExitClipName : EnterClipName; }

    /// A clip that is playing already only takes the speed.
    void PlayAnimationClip(const std::string& clip, float speed) const {
        const Ref<Animation> animation = TargetAnimation();
        const Ref<ClipState> state = animation->State(clip);
        if (state && animation->IsPlaying(clip)) {
            state->Speed = speed;
        } else if (RestartClip(*animation, clip, speed)) {
            animation->Sample();
        }
    }

    Task<> PlayExit() override {
        co_await NextFrame(DestroyToken());
        const Ref<Animation> animation = TargetAnimation();
        if (!animation->IsPlaying(EnterClipName))
            PlayAnimationClip(ExitClip(), IndividualExitClip ? 1 : -1);
        // The wait is the clip's whole length, whatever its speed. Without the clip, the element
        // goes as soon as the frame has passed.
        if (animation->HasClip(ExitClip()))
            co_await Delay(animation->State(ExitClip())->Length());
    }
};
DESCRIBE(AnimationAnimatedItem, AnimatedItem) {
    FIELD(EnterClipName);
    FIELD(ExitClipName);
    FIELD(IndividualExitClip);
}

/// Plays one clip, if the node has it, forwards and then backwards.
class SimpleAnimatedItem final : public AnimatedItem {
public:
    void Show() override { RestartClip(*OrOwn<Animation>(nullptr, *this), ClipName, 1); }

    std::string ClipName = "Showing";

private:
    Task<> PlayExit() override {
        // No state comes back for a missing clip; the task then ends without a wait and Dismiss
        // destroys the node.
        if (const Ref<ClipState> state = RestartClip(*OrOwn<Animation>(nullptr, *this), ClipName, -1))
            co_await Delay(state->Length());
    }
};
DESCRIBE(SimpleAnimatedItem, AnimatedItem) {
    FIELD(ClipName);
}

class AnimatorAnimatedItem final : public AnimatedItem {
public:
    void Show() override { OrOwn(Animator, *this)->SetBool(Parameter, true); }
    void Validate() const override { OrOwn(Animator, *this)->RequireParameter(Parameter); }

    Weak<Engine::Animator> Animator;
    std::string Parameter = "IsVisible";
    // Has to cover the Animator's hiding transition, since nothing here asks the Animator whether
    // it is done; a shorter time cuts it off.
    float HidingTime = 0.1f;

private:
    // Not a coroutine: the parameter changes during the call itself, and the caller awaits the
    // delay's own task.
    Task<> PlayExit() override {
        OrOwn(Animator, *this)->SetBool(Parameter, false);
        return Delay(HidingTime);
    }
};
DESCRIBE(AnimatorAnimatedItem, AnimatedItem) {
    FIELD(Animator);
    FIELD(Parameter);
    FIELD(HidingTime);
}

} // namespace
} // namespace TansyBrook
