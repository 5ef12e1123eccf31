// Components that show one of the player's variables, with no view-model in between.
#include "binding/scene/binding.h"
#include "core/logging/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/tweener.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tag.h"
#include "model/variables/variables_controller.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "ui/animation/item_animations.h"

namespace TansyBrook {
namespace {

/// Applies the variable when it is first enabled and at each change from then on, even while it is inactive.
class VariableBinding : public Component {
public:
    std::string VariableName;

protected:
    virtual void OnVariableChanged() = 0;

    // Subscribes only once and stays subscribed through OnDisable, so later enablings do nothing
    // here. A derived class that overrides this has to call it, or the variable is never followed.
    void OnEnable() override {
        if (std::exchange(_isInitialized, true))
            return;
        _variables->OnVariableChanged.Subscribe(this, &VariableBinding::Follow);
        Follow(VariableName);
    }

    Inject<VariablesController> _variables;

private:
    // The event carries the name of whichever variable changed, so each binding filters for its
    // own. OnEnable calls this with its own name to apply the starting value by the same route.
    void Follow(const std::string& name) {
        if (name == VariableName)
            Log::Guard([this] { OnVariableChanged(); });
    }

    bool _isInitialized = false;
};
DESCRIBE(VariableBinding, Component) {
    FIELD(VariableName);
}

class VariableBoolBinding : public VariableBinding {
public:
    bool Invert = false;

protected:
    virtual void ApplyNewValue(bool value) = 0;

    // Comparing with Invert flips the value when Invert is true and leaves it alone otherwise:
    // true with Invert gives false.
    bool GetBoolValue() const { return _variables->GetBoolVariable(VariableName) != Invert; }
    // Final, so derived classes receive the value through ApplyNewValue with Invert already
    // applied.
    void OnVariableChanged() final { ApplyNewValue(GetBoolValue()); }
};
DESCRIBE(VariableBoolBinding, VariableBinding) {
    FIELD(Invert);
}

/// What happened before the object appeared is not acted out again.
void ShowEndOfClip(Animation& animation, const std::string& clip) {
    if (animation.Play(clip)) {
        // Play starts the clip at its beginning. Moving it to the end and sampling applies the
        // final pose now, without waiting for the next animation step.
        animation.State(clip)->SetNormalizedTime(1);
        animation.Sample();
    }
}

/// The variable names a clip.
struct VariableAnimationBinding final : VariableBinding {
    // An empty variable names no clip, so whatever is playing carries on.
    void OnVariableChanged() override {
        if (const std::string clip = _variables->GetVariable(VariableName); !clip.empty())
            OrOwn(Animation, *this)->Play(clip);
    }

    // The first enabling plays the clip through the base class and then jumps it to its end, so
    // the base call comes first. Later enablings only do the jump, which brings back the final
    // pose.
    void OnEnable() override {
        VariableBinding::OnEnable();
        if (const std::string clip = _variables->GetVariable(VariableName); !clip.empty())
            ShowEndOfClip(*OrOwn(Animation, *this), clip);
    }

    Weak<Engine::Animation> Animation;
};
DESCRIBE(VariableAnimationBinding, VariableBinding) {
    FIELD(Animation);
}

// Switching off its own node does not end the subscription, so a later change can switch the node
// on again. A node that starts inactive is not followed until something else enables it.
struct VariableBoolActiveBinding final : VariableBoolBinding {
    void ApplyNewValue(bool value) override { Node()->SetActive(value); }
};
DESCRIBE(VariableBoolActiveBinding, VariableBoolBinding) {}

struct VariableBoolAnimationBinding final : VariableBoolBinding {
    // False leaves a running clip alone; VariableBoolControlAnimationBinding is the one that stops
    // it.
    void ApplyNewValue(bool value) override {
        if (value)
            OrOwn(Animation, *this)->Play(ClipName);
    }

    void OnEnable() override {
        VariableBinding::OnEnable();
        // Throws on an empty or unknown clip name before the clip's end is shown.
        Validate();
        if (GetBoolValue())
            ShowEndOfClip(*OrOwn(Animation, *this), ClipName);
    }

    void Validate() const override {
        if (ClipName.empty())
            throw BindingConfigurationException("Clip not setted up properly in the VariableBoolAnimationBinding");
        if (!OrOwn(Animation, *this)->HasClip(ClipName))
            throw BindingConfigurationException("Animation with name '" + ClipName +
                                                "' not found in the VariableBoolAnimationBinding");
    }

    Weak<Engine::Animation> Animation;
    std::string ClipName;
};
DESCRIBE(VariableBoolAnimationBinding, VariableBoolBinding) {
    FIELD(Animation);
    FIELD(ClipName);
}

struct VariableBoolControlAnimationBinding final : VariableBoolBinding {
    // OnEnable is not overridden here, so a value that is already true at the first enabling plays
    // the clip instead of jumping to its end.
    void ApplyNewValue(bool value) override {
        if (value)
            OrOwn(Animation, *this)->Play(AnimationName);
        else
            OrOwn(Animation, *this)->Stop(AnimationName);
    }

    void Validate() const override { OrOwn(Animation, *this)->RequireClip(AnimationName); }

    Weak<Engine::Animation> Animation;
    std::string AnimationName;
};
DESCRIBE(VariableBoolControlAnimationBinding, VariableBoolBinding) {
    FIELD(Animation);
    FIELD(AnimationName);
}

/// Sets a parameter Delay seconds after the last change, and at once whenever it is enabled.
class VariableBoolAnimatorBinding : public VariableBoolBinding {
public:
    Weak<Engine::Animator> Animator;
    std::string Parameter;
    float Delay = 0;

protected:
    // An empty Parameter is allowed and sets nothing, which lets VariableStateAnimatorBinding play
    // its state alone.
    virtual void Steer(bool value) {
        if (!Parameter.empty())
            OrOwn(Animator, *this)->SetBool(Parameter, value);
    }

private:
    // Each change drops the one still waiting, so only the latest value counts. With a Delay of
    // 0.5, true at 0 s and false at 0.2 s steer once, with false at 0.7 s. Changes while disabled
    // are left to OnEnable, which reads the variable afresh.
    void ApplyNewValue(bool value) override {
        _pending.Kill();
        if (!_isShowing)
            return;
        if (Delay > 0)
            _pending = Tweens::After(this, Delay, [this, value] { Steer(value); });
        else
            Steer(value);
    }

    // The flag is raised after the base call on purpose: the value applied there at the first
    // enabling returns early, and Steer then runs once and without the delay.
    void OnEnable() override {
        VariableBinding::OnEnable();
        _isShowing = true;
        Steer(GetBoolValue());
    }

    // Without the Kill, a delayed value could still reach the animator after the component is
    // disabled.
    void OnDisable() override {
        _isShowing = false;
        _pending.Kill();
    }

    Tweener _pending;
    bool _isShowing = false;
};
DESCRIBE(VariableBoolAnimatorBinding, VariableBoolBinding) {
    FIELD(Animator);
    FIELD(Parameter);
    FIELD(Delay);
}

/// Also plays a state from its start on true.
struct VariableStateAnimatorBinding final : VariableBoolAnimatorBinding {
    // Runs on enabling too, so a variable that is true restarts the state each time the object is
    // shown.
    void Steer(bool value) override {
        VariableBoolAnimatorBinding::Steer(value);
        if (!value)
            return;
        OrOwn(Animator, *this)->Play(StateName);
        // Steps the animator by this frame's time, so the new state takes hold at once.
        OrOwn(Animator, *this)->Advance(Time::Delta());
    }

    std::string StateName;
};
DESCRIBE(VariableStateAnimatorBinding, VariableBoolAnimatorBinding) {
    FIELD(StateName);
}

/// Fades a renderer between the alpha it came with and nothing. The first value shows at once.
class VariableBoolFadeVisibilityBinding final : public VariableBoolBinding {
public:
    Weak<Renderer> MeshRenderer;
    /// Alpha a second.
    float Speed = 1;
    bool DeactivateWhenHidden = false;

private:
    static constexpr const char* ColorName = "_Color";

    void ApplyNewValue(bool isVisible) override {
        _fade.Complete();
        const bool isFirst = !_visibleColor;
        // Has to be read before the first SetAlpha, because OwnColor afterwards returns the alpha
        // written by the fade.
        if (isFirst)
            _visibleColor = OwnColor();
        const float alpha = isVisible ? _visibleColor->a : 0;
        // A Speed of zero or less also means no fade, which keeps it out of the division below.
        if (isFirst || Speed <= 0) {
            SetAlpha(alpha);
            return Activate(isVisible);
        }
        // The node has to be active while it fades, even towards hidden; OnComplete sets its final
        // state.
        Activate(true);
        const float from = OwnColor().a;
        // The duration follows from the distance: from 0 to 0.8 at a Speed of 2 takes 0.4 seconds.
        _fade = Tweens::Value(this, from, alpha, std::abs(alpha - from) / Speed, [this](float now) {
                    SetAlpha(now);
                }).OnComplete(this, [this, isVisible] { Activate(isVisible); });
    }

    Ref<Renderer> Target() const { return OrOwn(MeshRenderer, *this); }

    // The renderer's own value comes before the material's, so this returns the current alpha once
    // SetAlpha has run. White stands in when neither has the color.
    Color OwnColor() const {
        if (Target()->Values.Has(ColorName))
            return Target()->Values.GetColor(ColorName);
        const Ref<Material> material = Target()->Material;
        return material && material->Has(ColorName) ? material->GetColor(ColorName) : Color::White();
    }

    // Writes to the renderer's values and keeps the red, green and blue, leaving the color stored
    // in the material as it is.
    void SetAlpha(float alpha) const { Target()->Values.SetColor(ColorName, OwnColor().WithAlpha(alpha)); }

    void Activate(bool isActive) const {
        if (DeactivateWhenHidden)
            Target()->Node()->SetActive(isActive);
    }

    std::optional<Color> _visibleColor;
    Tweener _fade;
};
DESCRIBE(VariableBoolFadeVisibilityBinding, VariableBoolBinding) {
    FIELD(MeshRenderer);
    FIELD(Speed);
    FIELD(DeactivateWhenHidden);
}

// Replaces the renderer's whole material instead of changing a value inside it.
struct VariableBoolMaterialBinding final : VariableBoolBinding {
    void ApplyNewValue(bool value) override { OrOwn(Target, *this)->Material = value ? TrueMaterial : FalseMaterial; }

    Weak<Renderer> Target;
    Ref<Material> TrueMaterial;
    Ref<Material> FalseMaterial;
};
DESCRIBE(VariableBoolMaterialBinding, VariableBoolBinding) {
    FIELD(Target);
    FIELD(TrueMaterial);
    FIELD(FalseMaterial);
}

/// Sets a flag when a collider enters the trigger on its node, and clears it when one leaves.
class VariableColliderTriggerBinding final : public Component, public ITriggerHandler {
public:
    /// Empty for any collider.
    std::string RequiredColliderTag;
    std::string VariableName;

private:
    void OnTriggerEnter(const Ref<SceneObject>& other) override { Write(*other, true); }
    void OnTriggerExit(const Ref<SceneObject>& other) override { Write(*other, false); }

    // A collider without the required tag changes nothing, on entering or on leaving.
    void Write(const SceneObject& other, bool value) {
        if (RequiredColliderTag.empty() || SceneTag::IsOn(other, RequiredColliderTag))
            _variables->SetBoolVariable(VariableName, value);
    }

    Inject<VariablesController> _variables;
};
DESCRIBE(VariableColliderTriggerBinding, Component) {
    FIELD(RequiredColliderTag);
    FIELD(VariableName);
}

} // namespace
} // namespace TansyBrook
