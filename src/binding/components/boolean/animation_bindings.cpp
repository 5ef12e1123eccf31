// Boolean bindings that play a clip or steer an animator.
#include "binding/scene/boolean_binding.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

class AnimatorParameterBinding : public BooleanBinding {
public:
    void Validate() const override {
        BooleanBinding::Validate();
        _animator->RequireParameter(Parameter);
    }

    std::string Parameter;

protected:
    Sibling<Animator> _animator{this};
};
DESCRIBE(AnimatorParameterBinding, BooleanBinding) {
    FIELD(Parameter);
}

/// An animator forgets its parameters when it is deactivated, so the last value is set again on each return.
class LastingParameterBinding : public AnimatorParameterBinding {
    virtual void SetParameter(bool value) = 0;

    void ApplyNewValue(bool value) final {
        _applied = value;
        SetParameter(value);
    }
    void OnEnable() final {
        if (_applied)
            SetParameter(*_applied);
    }

    std::optional<bool> _applied;
};

struct BoolAnimatorBinding final : LastingParameterBinding {
    void SetParameter(bool value) override { _animator->SetBool(Parameter, value); }
};
DESCRIBE(BoolAnimatorBinding, AnimatorParameterBinding) {}

struct BoolFloatAnimatorBinding final : LastingParameterBinding {
    void SetParameter(bool value) override { _animator->SetFloat(Parameter, value ? TrueValue : FalseValue); }

    float TrueValue = 0;
    float FalseValue = 0;
};
DESCRIBE(BoolFloatAnimatorBinding, AnimatorParameterBinding) {
    FIELD(TrueValue);
    FIELD(FalseValue);
}

struct BoolTriggerAnimatorBinding final : AnimatorParameterBinding {
    void ApplyNewValue(bool value) override {
        if (value)
            _animator->SetTrigger(Parameter);
    }
};
DESCRIBE(BoolTriggerAnimatorBinding, AnimatorParameterBinding) {}

template <class Base>
class ClipBinding : public Base {
public:
    void Validate() const override {
        Base::Validate();
        _animation->RequireClip(AnimationName);
    }

    std::string AnimationName;

protected:
    Sibling<Animation> _animation{this};
};

/// Plays the clip on true and stops it on false.
struct BoolControlAnimationBinding final : ClipBinding<BooleanBinding> {
    void ApplyNewValue(bool value) override {
        if (value)
            _animation->Play(AnimationName);
        else
            _animation->Stop(AnimationName);
    }
};
DESCRIBE(BoolControlAnimationBinding, BooleanBinding) {
    FIELD(AnimationName);
}

/// Plays the clip on true, and shows its first pose in that very frame.
struct BoolTriggerAnimationBinding final : ClipBinding<LightBooleanBinding> {
    void ApplyNewValue(bool value) override {
        if (value && _animation->Play(AnimationName))
            _animation->Sample();
    }
};
DESCRIBE(BoolTriggerAnimationBinding, LightBooleanBinding) {
    FIELD(AnimationName);
}

/// Plays a clip of any node's animation on true.
struct AnimationBinding final : BooleanBinding {
    void ApplyNewValue(bool value) override {
        if (value && TargetAnimation)
            TargetAnimation->Play(ClipName);
    }
    void Validate() const override {
        BooleanBinding::Validate();
        if (TargetAnimation)
            TargetAnimation->RequireClip(ClipName);
    }

    Weak<Animation> TargetAnimation;
    std::string ClipName;
};
DESCRIBE(AnimationBinding, BooleanBinding) {
    FIELD(TargetAnimation);
    FIELD(ClipName);
}

} // namespace
} // namespace TansyBrook
