// A state machine of states that run lists of actions and move on by named events (docs/state_machines.md). Tutorials,
// scenarios and whatever else is scripted in content run on it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/data/json.h"
#include "runtime/objects/event.h"
#include "runtime/values/math.h"
#include "runtime/values/ordered_map.h"

namespace Engine {

class StateMachine;

/// A variable's value: text, a flag, a number or two numbers.
using FsmValue = std::variant<std::string, bool, float, Vector2>;

/// One step of a state. An action is done when it says so; a state whose actions are all done sends "FINISHED". An
/// error in a hook is logged, and the action stays unfinished.
class FsmStateAction : public virtual Object {
public:
    /// Once, before the machine first enters a state.
    virtual void OnInit() {}
    /// When the template's auto-injector starts; the action's Inject members can be used from here on.
    virtual void Construct() {}
    virtual void OnEnter() {}
    /// Every frame while its state is active and it is not done.
    virtual void OnUpdate() {}
    /// When its state is left, done or not; it undoes what OnEnter did that must not outlast the state.
    virtual void OnExit() {}

    bool IsFinished() const { return _isFinished; }
    StateMachine& Fsm() const;
    Ref<SceneObject> Owner() const;

protected:
    void Finish() { _isFinished = true; }
    /// Asks for the transition of that name from the active state; an empty name does nothing.
    void SendEvent(const std::string& name) const;

private:
    friend class StateMachine;

    StateMachine* _fsm = nullptr;
    bool _isFinished = false;
};

struct FsmState {
    std::vector<Ref<FsmStateAction>> Actions;
    /// Event name → the state it leads to.
    OrderedMap<std::string, std::string> Transitions;
};

/// Starts in its start state when enabled, on its first update after that, and stops when disabled, leaving the active
/// state. An event the active state has no transition for is ignored. Variables start again from their values in the
/// template at every enable.
class StateMachine final : public Component {
public:
    static constexpr std::string_view FinishedEvent = "FINISHED";
    /// Transitions in one go beyond which the machine is taken to go round in circles and is stopped.
    static constexpr int MaxTransitionsAtOnce = 100;

    void SendEvent(const std::string& name);
    /// Empty while stopped or before the start state is entered.
    const std::string& ActiveStateName() const { return _activeName; }
    const FsmState* ActiveState() const { return _active; }

    bool HasVariable(std::string_view name) const { return _values.contains(std::string(name)); }
    /// An unknown name, or a variable of another kind, logs an error and gives the kind's empty value.
    std::string GetString(std::string_view name) const { return Get<std::string>(name); }
    bool GetBool(std::string_view name) const { return Get<bool>(name); }
    float GetFloat(std::string_view name) const { return Get<float>(name); }
    Vector2 GetVector2(std::string_view name) const { return Get<Vector2>(name); }
    /// An unknown name or a value of another kind logs an error and changes nothing.
    void SetValue(std::string_view name, const FsmValue& value);

    /// Every action of every state, in order.
    std::vector<Ref<FsmStateAction>> AllActions() const;
    void Validate() const override;

    /// The first state when empty.
    std::string StartState;
    OrderedMap<std::string, FsmState> States;
    /// Taken from whichever state, when the active one has no transition of the event's name.
    OrderedMap<std::string, std::string> GlobalTransitions;
    /// Their starting values: a text, a flag, a number or [x, y].
    OrderedMap<std::string, Json> Variables;

    /// The state's name.
    Event<const std::string&> StateEntered;
    /// The machine stopped, disabled or destroyed, after it left its state: what its run took and held across states
    /// is given back here.
    Event<> Stopped;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class T>
    T Get(std::string_view name) const;
    const std::string& StartStateName() const;
    /// Runs one hook of the active state's actions, from the first not done, until the state changes.
    void RunActions(void (FsmStateAction::*hook)(), bool skipFinished);
    void Enter(const std::string& name);
    void Exit();
    /// The state an event leads to from the active one.
    const std::string* TargetOf(const std::string& event) const;
    /// Every action of the active state entered and done.
    bool IsDone() const;
    /// Takes the transitions asked for while the actions ran, and the finished one.
    void Settle();

    const FsmState* _active = nullptr;
    std::string _activeName;
    /// Counts the visits to states, so that a loop over a state's actions sees when it was left.
    uint64_t _visit = 0;
    size_t _entered = 0;
    bool _isStarted = false;
    bool _isInitialised = false;
    bool _sentFinished = false;
    int _hookDepth = 0;
    std::vector<std::string> _pending;
    std::map<std::string, FsmValue, std::less<>> _values;
};

} // namespace Engine
