#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_component.h"
#include "engine/animation/animator/animator_graph.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    std::string Name;
    /// The time in lengths of the state's clip. It counts on past 1, whether or not the clip loops.
    float NormalizedTime = 0;
    float Length = 0;
    int Layer = 0;
};

/// Code attached to a state of an animator. An error in a hook is logged.
class StateBehaviour : public virtual Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
    /// In place of OnStateExit, when the animator is disabled or destroyed in this state.
    virtual void OnStateAbandoned() {}
    /// Throws when a setting does not fit the animator.
    virtual void Validate(const Animator&) const {}
};

/// A state machine over clips, steered by parameters (docs/animation.md). When it is disabled it forgets its states and
/// its parameters. Its states must not change once it runs. An unknown parameter or state name logs an error.
class Animator final : public AnimatedComponent, public AnimatorLayer {
public:
    bool HasParameter(std::string_view name) const;
    /// Throws for an unknown name; for the Validate of whatever names a parameter.
    void RequireParameter(std::string_view name) const;

    bool GetBool(std::string_view name) const { return Value(name) != 0; }
    float GetFloat(std::string_view name) const { return static_cast<float>(Value(name)); }
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetValue(name, value); }
    void SetFloat(std::string_view name, float value) { SetValue(name, value); }
    void SetInteger(std::string_view name, int value) { SetValue(name, value); }
    void SetTrigger(const std::string& name) { SetValue(name, 1); }
    void ResetTrigger(std::string_view name) { SetValue(name, 0); }

    /// Goes straight to a state, of the first layer that has it unless one is named; the pose follows with the next
    /// Advance. Playing the current state only moves its time.
    void Play(std::string_view state, std::optional<int> layer = {}, float normalizedTime = 0);
    /// During a cross-fade, the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    void Advance(float seconds) override;
    void Validate() const override;

    /// The starting values: a boolean, a number, or "Trigger".
    OrderedMap<std::string, Json> Parameters;
    /// Layers 1 and up, each posed over those before it; the animator's own states are layer 0.
    std::vector<AnimatorLayer> Layers;
    float Speed = 1;

private:
    /// One stay in a state.
    struct Visit {
        std::string Name;
        const AnimatorState* State = nullptr;
        double NormalizedTime = 0;
        bool HasJumped = true;
    };
    struct LayerRun {
        std::shared_ptr<Visit> Current;
        std::shared_ptr<Visit> Leaving;
        float FadeElapsed = 0;
        float FadeDuration = 0;
        std::map<std::string, std::vector<Ref<StateBehaviour>>> Behaviours;
    };
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    void OnDisable() override;

    double Value(std::string_view name) const;
    void SetValue(std::string_view name, double value);
    bool IsTrigger(std::string_view name) const;

    int LayerCount() const { return 1 + static_cast<int>(Layers.size()); }
    const AnimatorLayer& Layer(int layer) const;
    LayerRun& Run(int layer);
    void Enter(int layer, const std::string& state, float fadeSeconds, float normalizedTime = 0);
    void EndFade(int layer);
    void TakeTransition(int layer);
    bool Applies(const AnimatorTransition& transition, const Visit& visit) const;
    void AdvanceLayer(int layer, float seconds);
    void MoveOn(Visit& visit, float seconds);
    void AddPose(const Visit& visit, float weight);
    /// Unless `whenLeft`, only while the visit is the layer's current or leaving one.
    void Notify(Hook hook, int layer, std::shared_ptr<Visit> visit, bool whenLeft = false);

    std::map<std::string, double, std::less<>> _values;
    std::map<int, LayerRun> _runs;
};

} // namespace Engine
