// The behaviours that templates attach to the states of an animator.
#include <cmath>

#include "binding/scene/on_click_binding.h"
#include "core/service_locator.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "ui/input/input_service.h"

namespace TansyBrook {
namespace {

using StateInfo = AnimatorStateInfo;

/// Keeps the state's time between its start and its end, for a state that is played both ways.
struct ClampNormalizedTime final : StateBehaviour {
    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        // A time of exactly 0 or 1 passes untouched. A time of 1.3 plays the state again at 1 and
        // one of -0.2 at 0, on the same layer.
        if (state.NormalizedTime > 1 || state.NormalizedTime < 0)
            animator.Play(state.Name, state.Layer, Clamp01(state.NormalizedTime));
    }
};

DESCRIBE(ClampNormalizedTime, StateBehaviour) {}

// Destroys the whole object that carries the animator, not just the animator, as soon as the state
// is entered.
struct DestroyOnEnter final : StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&) override { animator.Node()->Destroy(); }
};

DESCRIBE(DestroyOnEnter, StateBehaviour) {}

/// Clicks the first active button of that name on or below the animator, on entering the state or else on leaving it.
class ClickButtonAnimatorState final : public StateBehaviour {
public:
    bool OnEnter = true;
    // Compared exactly, case included, with the name of the button's scene object.
    std::string Name;

private:
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        if (OnEnter)
            Click(animator);
    }
    void OnStateExit(Animator& animator, const StateInfo&) override {
        if (!OnEnter)
            Click(animator);
    }
    void Click(const Animator& animator) const {
        // The first match ends the search, so a second button of the same name is not clicked, and
        // without a match nothing happens. The click passes a null event, as no pointer made it.
        for (const Ref<OnClickBinding>& button : animator.Node()->GetComponentsInChildren<OnClickBinding>()) {
            if (button->Node()->Name() == Name)
                return button->OnPointerClick(nullptr);
        }
    }
};

DESCRIBE(ClickButtonAnimatorState, StateBehaviour) {
    FIELD(OnEnter);
    FIELD(Name);
}

/// Locks the player's input for as long as the animator is in the state.
class LockInputAnimatorState final : public StateBehaviour {
    void OnStateEnter(Animator&, const StateInfo&) override {
        _inputService = ServiceLocatorHack::Resolve<IInputService>();
        _inputService->SetLocked(true);
    }
    // A normal exit and an abandoned state share one unlock, so input does not stay locked when
    // the state ends without an exit.
    void OnStateExit(Animator&, const StateInfo&) override { OnStateAbandoned(); }
    void OnStateAbandoned() override {
        // The reference is weak: it is null before the first entry and once the service is gone,
        // and then there is nothing to unlock.
        if (_inputService)
            _inputService->SetLocked(false);
    }

    Weak<IInputService> _inputService;
};

DESCRIBE(LockInputAnimatorState, StateBehaviour) {}

// Writes Input * Factor + Offset to Output on each update of the state; the default factor and
// offset make it a plain copy. If both names are the same the result feeds itself: from 1, with a
// factor of 2 and an offset of 1, it becomes 3, then 7.
struct ModifyParameter final : StateBehaviour {
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        animator.SetFloat(Output, animator.GetFloat(Input) * Factor + Offset);
    }
    void Validate(const Animator& animator) const override {
        animator.RequireParameter(Input);
        animator.RequireParameter(Output);
    }

    std::string Input;
    std::string Output;
    float Factor = 1;
    float Offset = 0;
};

DESCRIBE(ModifyParameter, StateBehaviour) {
    FIELD(Input);
    FIELD(Output);
    FIELD(Factor);
    FIELD(Offset);
}

/// The base of the behaviours that set one parameter.
struct ParameterBehaviour : StateBehaviour {
    // An override in a derived behaviour has to call this one as well, or the parameter's name
    // goes unchecked.
    void Validate(const Animator& animator) const override { animator.RequireParameter(Parameter); }

    std::string Parameter;
};

DESCRIBE(ParameterBehaviour, StateBehaviour) {
    ABSTRACT();
    FIELD(Parameter);
    // A second name for the same member, so data may use either key.
    FIELD_AS("ParameterName", Parameter);
}

/// Sets the parameter from a random moment after entering on.
class SetBoolOnEnter final : public ParameterBehaviour {
public:
    bool Value = false;
    float MinDelay = 0;
    float MaxDelay = 0;

private:
    // Each entry draws a new delay, which also drops what was left of the last one.
    void OnStateEnter(Animator&, const StateInfo&) override { _timer = Random::Shared().Range(MinDelay, MaxDelay); }
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        // Tested before the time is taken off, so a delay of 0 acts on the first update. With a
        // delay of 0.5 and frames of 0.2 the timer reads 0.5, 0.3, 0.1 and -0.1, and the fourth
        // update sets the value. From then on each update sets it again, overriding other writers
        // until the state is left. A state left sooner never sets it.
        if (_timer <= 0)
            animator.SetBool(Parameter, Value);
        _timer -= Time::Delta();
    }

    float _timer = 0;
};

DESCRIBE(SetBoolOnEnter, ParameterBehaviour) {
    FIELD(Value);
    FIELD(MinDelay);
    FIELD(MaxDelay);
}

// Writes once, on entering, so a later change by something else stands while the state lasts,
// unlike with SetBoolOnEnter.
struct SetBoolParameterOnEnter final : ParameterBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&) override { animator.SetBool(Parameter, Value); }

    bool Value = false;
};

DESCRIBE(SetBoolParameterOnEnter, ParameterBehaviour) {
    FIELD(Value);
}

/// Drifts the parameter to one of its values at random intervals. The timer runs on across visits to the state.
class SetFloatParameterOnRandomTimer final : public ParameterBehaviour {
public:
    std::vector<float> AvailableValues;
    float TransitionTime = 0;
    float MinTimer = 0;
    float MaxTimer = 0;

private:
    void Setup() override { _timer = Random::Shared().Range(MinTimer, MaxTimer); }
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        if (_timer <= 0) {
            // Starts from the parameter's present value, so a drift cut short by the timer goes on
            // from where it stands, without a jump.
            _from = animator.GetFloat(Parameter);
            _timer = Random::Shared().Range(MinTimer, MaxTimer);
            // The pick may be the value the parameter already has; it then rests there for another
            // interval.
            _to = Random::Shared().Pick(AvailableValues);
            _progress = 0;
        }
        if (_progress < 1) {
            // With a TransitionTime of 2 and frames of 0.5 the progress grows by 0.25, so a drift
            // from 0 to 10 passes 2.5, 5 and 7.5 and arrives on the fourth update. A
            // TransitionTime of 0 or less arrives at once and avoids the division.
            _progress = TransitionTime > 0 ? Clamp01(_progress + Time::Delta() / TransitionTime) : 1;
            animator.SetFloat(Parameter, Lerp(_from, _to, _progress));
        }
        _timer -= Time::Delta();
    }
    void Validate(const Animator& animator) const override {
        ParameterBehaviour::Validate(animator);
        // OnStateUpdate picks from this list without checking it, so an empty one is refused here.
        if (AvailableValues.empty())
            throw AnimationError("SetFloatParameterOnRandomTimer has no AvailableValues");
    }

    float _timer = 0;
    // Starts as finished, so the parameter is left alone until the first timer runs out.
    float _progress = 1;
    float _from = 0;
    float _to = 0;
};

DESCRIBE(SetFloatParameterOnRandomTimer, ParameterBehaviour) {
    FIELD(AvailableValues);
    FIELD(TransitionTime);
    FIELD(MinTimer);
    FIELD(MaxTimer);
}

struct SetNormalizedTimeOnUpdate final : ParameterBehaviour {
    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        // Drops the whole loops: 2.25 gives 0.25, and exactly 1 gives 0. The remainder keeps the
        // sign, so -0.25 stays -0.25.
        animator.SetFloat(Parameter, std::fmod(state.NormalizedTime, 1.0f));
    }
};

DESCRIBE(SetNormalizedTimeOnUpdate, ParameterBehaviour) {}

struct SetRandomFloatParameterOnEnter final : ParameterBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        animator.SetFloat(Parameter, Random::Shared().Range(Min, Max));
    }

    float Min = 0;
    float Max = 0;
};

DESCRIBE(SetRandomFloatParameterOnEnter, ParameterBehaviour) {
    FIELD(Min);
    FIELD(Max);
}

struct SetRandomIntParameterOnEnter final : ParameterBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        // Integer bounds leave Max out: with 0 and 3 the parameter becomes 0, 1 or 2.
        animator.SetInteger(Parameter, Random::Shared().Range(Min, Max));
    }

    int Min = 0;
    /// Never drawn.
    int Max = 0;
};

DESCRIBE(SetRandomIntParameterOnEnter, ParameterBehaviour) {
    FIELD(Min);
    FIELD(Max);
}

/// Picks one of the two clips of a blending state at random.
struct SwitchBlendParameterOnEnter final : ParameterBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        // The integer range gives 0 or 1, and the cast comes after the draw. Float bounds would
        // draw values in between and mix the two clips.
        animator.SetFloat(Parameter, static_cast<float>(Random::Shared().Range(0, 2)));
    }
};

DESCRIBE(SwitchBlendParameterOnEnter, ParameterBehaviour) {}

} // namespace
} // namespace TansyBrook
