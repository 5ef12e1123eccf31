// Modules that play clips and steer animators.

#include "binding/components/modular/binding_module.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Flags.
enum class AnimationRegime { WhenTrue = 1, WhenFalse = 4, Always = WhenTrue | WhenFalse };
// Always is 1 | 4 = 5, so it passes the bit test in Reacts for either value.
DESCRIBE_ENUM(AnimationRegime, WhenTrue, WhenFalse, Always);

/// Plays a clip on true, and on false the same one backwards or another.
struct AnimationBooleanBindingModule final : IBooleanBindingModule {
    void ApplyNewValue(bool value, SceneObject&) override {
        if (!Reacts(value))
            return;
        const std::string& clip = ClipFor(value);
        // A clip without a state is passed over quietly here; Validate is where the clips are
        // demanded.
        const Ref<ClipState> state = Target->State(clip);
        if (!state)
            return;
        // With both speeds at 1 and one shared clip, true gives 1 and false gives -1. A separate
        // clip for false takes SpeedWhenFalse as it stands.
        state->Speed = value ? SpeedWhenTrue : UseDifferentClipForFalse ? SpeedWhenFalse : -SpeedWhenFalse;
        // A clip that is already playing keeps its position and takes just the new speed, so a
        // flip halfway turns it round instead of restarting it.
        if (Target->IsPlaying(clip))
            return;
        // Backward play has to begin at the end, 1, to have anything to run through; forward play
        // begins at 0.
        state->SetNormalizedTime(state->Speed < 0 ? 1 : 0);
        Target->Play(clip);
        Target->Sample();
    }

    void Validate() const override {
        // Checks just the clips that Regime can reach: with WhenTrue, a missing clip for false is
        // no error.
        for (const bool value : {true, false}) {
            if (Reacts(value))
                Target->RequireClip(ClipFor(value));
        }
    }

    bool Reacts(bool value) const {
        const AnimationRegime flag = value ? AnimationRegime::WhenTrue : AnimationRegime::WhenFalse;
        return (static_cast<int>(Regime) & static_cast<int>(flag)) != 0;
    }
    const std::string& ClipFor(bool value) const {
        return !value && UseDifferentClipForFalse ? ClipNameWhenFalse : ClipName;
    }

    Weak<Animation> Target;
    AnimationRegime Regime = AnimationRegime::Always;
    std::string ClipName;
    float SpeedWhenTrue = 1;
    bool UseDifferentClipForFalse = false;
    std::string ClipNameWhenFalse;
    float SpeedWhenFalse = 1;
};
DESCRIBE(AnimationBooleanBindingModule, IBooleanBindingModule) {
    FIELD(Target);
    FIELD(Regime);
    FIELD(ClipName);
    FIELD(SpeedWhenTrue);
    FIELD(UseDifferentClipForFalse);
    FIELD(ClipNameWhenFalse);
    FIELD(SpeedWhenFalse);
}

struct AnimatorParameterBindingModule final : IBooleanBindingModule {
    // Invert swaps the value: true with Invert set writes false. The parameter is written for both
    // values, unlike the trigger below.
    void ApplyNewValue(bool value, SceneObject&) override { Target->SetBool(Parameter, value != Invert); }
    void Validate() const override { Target->RequireParameter(Parameter); }

    Weak<Animator> Target;
    std::string Parameter;
    bool Invert = false;
};
DESCRIBE(AnimatorParameterBindingModule, IBooleanBindingModule) {
    FIELD(Target);
    FIELD(Parameter);
    FIELD(Invert);
}

struct AnimatorTriggerBindingModule final : BooleanBindingModule {
    void Apply(bool isOn, SceneObject&) override {
        // The base has already applied InvertCondition, so with it set the trigger fires on false.
        // An off value does nothing and does not withdraw a trigger set before.
        if (isOn)
            Target->SetTrigger(Trigger);
    }
    void Validate() const override { Target->RequireParameter(Trigger); }

    Weak<Animator> Target;
    std::string Trigger;
};
DESCRIBE(AnimatorTriggerBindingModule, BooleanBindingModule) {
    FIELD(Target);
    FIELD(Trigger);
}

} // namespace
} // namespace TansyBrook
