// Components that answer a press, a tap, a scroll or a visitor.
#include "camera/effects/particles_trigger.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/ui/controls/scroll_rect.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "ui/animation/item_animations.h"
#include "view/interaction/user_interaction_effect.h"

namespace TansyBrook {
namespace {

using PointerEvent = Ref<PointerEventData>;

/// A squash and stretch, which starts over at each tap.
class ScaleUserInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override {
        _squash.Kill();
        Node()->SetLocalScale(_rest);
        _squash = Sequence(this)
                      .Append(Tweens::Scale(Node(), _rest * TargetScale, Duration / 2))
                      .Append(Tweens::Scale(Node(), _rest, Duration / 2));
    }

    float Duration = 0.2f;
    Vector3 TargetScale{1.2f, 0.8f, 1.2f};

private:
    void OnCreate() override { _rest = Node()->LocalScale(); }

    Vector3 _rest{1};
    Tweener _squash;
};
DESCRIBE(ScaleUserInteractionEffect, Component) {
    FIELD(Duration);
    FIELD(TargetScale);
    COMMAND(Play);
}

/// Tells the shaders where the ShaderInteractionObject that entered its trigger last is.
class ShaderInteraction final : public Component, public ITriggerHandler {
    void OnTriggerEnter(const Ref<SceneObject>& other) override {
        if (other->GetComponent<ShaderInteractionObject>())
            _visitor = other;
    }

    void OnTriggerStay(const Ref<SceneObject>& other) override {
        if (other == _visitor)
            Shader::Globals().SetVector("_InteractPos", {other->Position(), 0});
    }

    Weak<SceneObject> _visitor;
};
DESCRIBE(ShaderInteraction, Component) {}

/// Sounds in every frame in which the scroll view on its node moves up or down faster than the threshold.
struct SoundOnScroll final : Component {
    void OnCreate() override {
        const Weak<ScrollRect> view = Node()->GetComponent<ScrollRect>();
        view->ValueChanged.Subscribe(this, [this, view](Vector2) {
            if (std::abs(view->Velocity.y) > SpeedThreshold)
                SoundEngine::PostEvent(Sound, Node());
        });
    }

    SoundEventReference Sound;
    float SpeedThreshold = 1500;
};
DESCRIBE(SoundOnScroll, Component) {
    FIELD(Sound);
    FIELD(SpeedThreshold);
}

/// Plays one clip of an animation, by default the one on its node.
struct ClipReaction : Component {
    Ref<Engine::Animation> Player() const { return OrOwn(Animation, *this); }
    void Validate() const override { Player()->RequireClip(Clip); }

    Weak<Engine::Animation> Animation;
    std::string Clip;
};
DESCRIBE(ClipReaction, Component) {
    FIELD(Animation);
    FIELD(Clip);
}

/// Runs the clip while it is pressed, and holds its first pose otherwise.
struct AnimationButton final : ClipReaction, IPointerDownHandler, IPointerUpHandler {
    void OnPointerDown(const PointerEvent&) override { RestartClip(*Player(), Clip, Speed); }
    void OnPointerUp(const PointerEvent&) override { RestartClip(*Player(), Clip, 0); }

    float Speed = 1;
};
DESCRIBE(AnimationButton, ClipReaction) {
    FIELD(Speed);
}

struct PlayOnClick final : ClipReaction, IPointerClickHandler {
    void OnPointerClick(const PointerEvent&) override {
        if (Reset)
            Player()->Stop(Clip);
        Player()->Play(Clip);
    }

    bool Reset = true;
};
DESCRIBE(PlayOnClick, ClipReaction) {
    FIELD(Reset);
}

} // namespace
} // namespace TansyBrook
