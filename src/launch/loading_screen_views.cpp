// The looks of the loading screen. Only templates name them.
#include "engine/animation/animator/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "launch/loading_screen.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "view/animation/animator_utilities.h"

namespace TansyBrook {

/// Two curtains, moved by an animator whose parameter "State" is the state's number.
class CurtainsLoadingScreenView final : public Component, public ILoadingScreenView {
public:
    Task<> SetStateAsync(LoadingScreenState state) override {
        SoundEngine::PostEvent(TransitionSound, Node());
        Node()->SetActive(true);
        Animator->SetInteger("State", static_cast<int>(state));
        // A step of no time lets the animator take in the new number before it is asked whether it
        // is playing.
        Animator->Advance(0);
        // Taken before the first suspension, since the view can be destroyed during either wait.
        const CancellationToken destroyed = DestroyToken();
        // The least time a change takes: a transition of 0.2 seconds still holds the caller for
        // 0.5, one of 2 seconds until the animator stops.
        co_await Delay(ShortestTransitionSeconds, destroyed);
        co_await WaitWhile([this] { return Animator && AnimatorUtilities::IsPlaying(*Animator); }, destroyed);
    }

    Weak<Engine::Animator> Animator;
    SoundEventReference TransitionSound;

private:
    static constexpr double ShortestTransitionSeconds = 0.5;
};

DESCRIBE(CurtainsLoadingScreenView, Component) {
    FIELD(Animator);
    FIELD(TransitionSound);
}

/// One image that fades in and out.
class FadeLoadingScreenView final : public Component, public ILoadingScreenView {
public:
    Task<> SetStateAsync(LoadingScreenState state) override {
        const bool hide = state == LoadingScreenState::Hidden;
        Node()->SetActive(true);
        // Ends a fade that is running or waiting out its delay, so that showing again within
        // HideDelay is not undone by the earlier hide.
        _tween.Kill();
        // With the defaults a hide waits 2 seconds and fades for 1, finishing after 3; any other
        // state starts towards full opacity at once.
        _tween = Tweens::Fade(Ref<Graphic>(Image), hide ? 0 : 1, Duration).SetDelay(hide ? HideDelay : 0);
        return _tween.Finished();
    }

    Weak<Engine::Image> Image;
    float Duration = 1;
    float HideDelay = 2;

private:
    Tweener _tween;
};

DESCRIBE(FadeLoadingScreenView, Component) {
    FIELD(Image);
    FIELD(Duration);
    FIELD(HideDelay);
}

} // namespace TansyBrook
