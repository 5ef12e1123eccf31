/*
 * Holds two ways of showing an effect. One plays an animation clip as a task that ends when the
 * clip stops; the other is a component that spawns a template when enabled, removes it after a
 * time and then disables itself.
 */
#include "binding/components/effects/screen_effect.h"

#include "core/logging/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweener.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ScreenEffect, Component) {}

namespace {

/// Plays a clip of the animation beside it.
struct AnimationScreenEffect final : ScreenEffect {
    Task<> PlayAsync() override {
        // An exception is logged here and goes no further, so whoever awaits the effect sees it
        // finish normally.
        try {
            // Held weakly because the animation may be destroyed between two frames; the loop
            // tests it again after each wait.
            const Weak<Animation> animation = Node()->GetComponent<Animation>();
            animation->Play(Clip);
            while (animation && animation->IsPlaying(Clip))
                co_await NextFrame();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    void Validate() const override { Node()->GetComponent<Animation>()->RequireClip(Clip); }

    std::string Clip;
};
DESCRIBE(AnimationScreenEffect, ScreenEffect) {
    FIELD(Clip);
}

/// Shows a template below its node for a while, once in its life.
class InstantiateEffectOnEnable final : public Component {
public:
    Ref<Engine::Template> Template;
    float Delay = 0;
    float Duration = 4;

private:
    void OnEnable() override {
        if (_alreadyPlayed)
            SetEnabled(false);
        else if (Delay > 0)
            _timer = Tweens::After(this, Delay, &InstantiateEffectOnEnable::Spawn);
        else
            Spawn();
    }
    // Being disabled uses up the single showing, even during the delay before anything has
    // appeared.
    void OnDisable() override {
        _alreadyPlayed = true;
        _timer.Kill();
        if (_effect)
            _effect->Destroy();
    }
    void Spawn() {
        _effect = Template->Instantiate(Node());
        // The delay has run out by now, so the same timer can measure the duration. With a Delay
        // of 1 and a Duration of 4, the effect is there from 1 s to 5 s.
        _timer = Tweens::After(this, Duration, [this] {
            if (_effect)
                _effect->DestroyNow();
            SetEnabled(false);
        });
    }

    Weak<SceneObject> _effect;
    Tweener _timer;
    bool _alreadyPlayed = false;
};
DESCRIBE(InstantiateEffectOnEnable, Component) {
    FIELD(Template);
    FIELD(Delay);
    FIELD(Duration);
}

} // namespace
} // namespace TansyBrook
