/*
 * Drives the states by queued events. SendEvent puts a name into `_pending` and Settle turns it
 * into a change of state, but while a hook or a StateEntered listener runs, Settle holds back, so
 * the change happens after the hook has returned. Update enters the start state on the first frame
 * and runs OnUpdate on later ones, then settles what was asked for. `_visit` and `_entered` keep
 * entering and leaving matched when a state is left halfway through its actions.
 */
#include "engine/graphs/state_machine.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

std::string KindName(const FsmValue& value) {
    // The order must follow the alternatives of FsmValue, since the variant's index picks the
    // name.
    constexpr const char* names[] = {"text", "flag", "number", "pair of numbers"};
    return names[value.index()];
}

// The JSON kind fixes the variable's kind for the whole run, as SetValue refuses any other. An
// array must have exactly two elements.
FsmValue ValueOf(const std::string& name, const Json& json) {
    if (json.IsText())
        return json.AsText();
    if (json.IsBool())
        return json.AsBool();
    if (json.IsNumber())
        return json.AsFloat();
    if (json.IsArray() && json.AsArray().size() == 2)
        return Vector2(json.AsArray()[0].AsFloat(), json.AsArray()[1].AsFloat());
    throw JsonError(
        fmt::format("The variable '{}' must be a text, a flag, a number or [x, y], not {}", name, json.Dump()));
}

} // namespace

DESCRIBE(FsmStateAction) {
    ABSTRACT();
}

DESCRIBE(FsmState) {
    FIELD(Actions);
    FIELD(Transitions);
}

DESCRIBE(StateMachine, Component) {
    FIELD(StartState);
    FIELD(States);
    FIELD(GlobalTransitions);
    FIELD(Variables);
    COMMAND(SendEvent);
}

StateMachine& FsmStateAction::Fsm() const {
    if (!_fsm)
        throw std::logic_error("The action belongs to no state machine");
    return *_fsm;
}

Ref<SceneObject> FsmStateAction::Owner() const {
    return Fsm().Node();
}

void FsmStateAction::SendEvent(const std::string& name) const {
    if (!name.empty())
        Fsm().SendEvent(name);
}

// An event that leads nowhere from the active state is dropped at once instead of waiting for a
// later state that might know it.
void StateMachine::SendEvent(const std::string& name) {
    if (!_active || name.empty() || !TargetOf(name))
        return;
    _pending.push_back(name);
    Settle();
}

void StateMachine::SetValue(std::string_view name, const FsmValue& value) {
    const auto found = _values.find(name);
    if (found == _values.end())
        Console::Error(fmt::format("The state machine of {} has no variable '{}'", Node()->Path(), name));
    else if (found->second.index() != value.index())
        Console::Error(fmt::format("The variable '{}' of the state machine of {} holds a {}, not a {}", name,
                                   Node()->Path(), KindName(found->second), KindName(value)));
    else
        found->second = value;
}

template <class T>
T StateMachine::Get(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        Console::Error(fmt::format("The state machine of {} has no variable '{}'", Node()->Path(), name));
        return T{};
    }
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    Console::Error(fmt::format("The variable '{}' of the state machine of {} holds a {}, not a {}", name,
                               Node()->Path(), KindName(found->second), KindName(FsmValue(T{}))));
    return T{};
}

// The getters in the header call Get from other source files, while its body is only here, so each
// kind they use has to be instantiated.
template std::string StateMachine::Get<std::string>(std::string_view) const;
template bool StateMachine::Get<bool>(std::string_view) const;
template float StateMachine::Get<float>(std::string_view) const;
template Vector2 StateMachine::Get<Vector2>(std::string_view) const;

std::vector<Ref<FsmStateAction>> StateMachine::AllActions() const {
    std::vector<Ref<FsmStateAction>> actions;
    for (const auto& [name, state] : States)
        for (const Ref<FsmStateAction>& action : state.Actions)
            actions.push_back(action);
    return actions;
}

void StateMachine::Validate() const {
    const auto require = [&](const std::string& state, std::string_view from) {
        if (!States.Contains(state))
            throw std::invalid_argument(fmt::format("The state machine of {} leads {} to '{}', which is no state",
                                                    Node()->Path(), from, state));
    };
    if (States.Empty())
        throw std::invalid_argument(fmt::format("The state machine of {} has no state", Node()->Path()));
    if (!StartState.empty())
        require(StartState, "off");
    for (const auto& [name, state] : States) {
        for (const auto& [event, target] : state.Transitions)
            require(target, fmt::format("from '{}' by '{}'", name, event));
        for (const Ref<FsmStateAction>& action : state.Actions)
            if (!action)
                throw std::invalid_argument(
                    fmt::format("The state '{}' of {} has an empty action", name, Node()->Path()));
    }
    for (const auto& [event, target] : GlobalTransitions)
        require(target, fmt::format("by '{}'", event));
    // Called only for the error it throws on a value of no known kind.
    for (const auto& [name, value] : Variables)
        ValueOf(name, value);
}

// Gives the actions their way back to the machine; until then Fsm() throws.
void StateMachine::OnCreate() {
    for (const Ref<FsmStateAction>& action : AllActions())
        action->_fsm = this;
}

void StateMachine::OnEnable() {
    _values.clear();
    // Guarded one by one, so that a malformed value loses only its own variable.
    for (const auto& [name, value] : Variables)
        Console::Guard([&] { _values.insert_or_assign(name, ValueOf(name, value)); });
    _isStarted = false;
}

void StateMachine::OnDisable() {
    // The state is left before Stopped is raised, so listeners find no active state. The variables
    // stay readable until the next enable.
    Exit();
    _pending.clear();
    _isStarted = false;
    Stopped.Raise();
}

void StateMachine::Update() {
    if (!_isStarted) {
        _isStarted = true;
        // `_isInitialised` is never cleared, so OnInit runs once even if the machine is enabled
        // many times.
        if (!std::exchange(_isInitialised, true))
            for (const Ref<FsmStateAction>& action : AllActions())
                Console::Guard([&] { action->OnInit(); });
        if (States.Empty()) {
            Console::Error(fmt::format("The state machine of {} has no state", Node()->Path()));
            return;
        }
        // Entering and updating exclude each other here: the start state's actions get their first
        // OnUpdate on the next frame.
        Enter(StartStateName());
    } else if (_active) {
        RunActions(&FsmStateAction::OnUpdate, true);
    }
    Settle();
}

const std::string& StateMachine::StartStateName() const {
    return StartState.empty() ? States.begin()->first : StartState;
}

// The loop ends as soon as an action asks for a transition or the state is left. Comparing visits
// and not states also notices a state that was left and entered again.
void StateMachine::RunActions(void (FsmStateAction::*hook)(), bool skipFinished) {
    const uint64_t visit = _visit;
    const FsmState* state = _active;
    for (size_t index = 0; index < state->Actions.size() && _visit == visit && _pending.empty(); ++index) {
        FsmStateAction& action = *state->Actions[index];
        if (skipFinished && action.IsFinished())
            continue;
        if (hook == &FsmStateAction::OnEnter) {
            action._isFinished = false;
            // Counted before the hook runs, so an action whose OnEnter throws still gets its
            // OnExit. If the second of three actions sends an event that is taken, `_entered`
            // stays 2 and the third gets neither hook.
            _entered = index + 1;
        }
        ++_hookDepth;
        Console::Guard([&] { (action.*hook)(); });
        --_hookDepth;
    }
}

void StateMachine::Enter(const std::string& name) {
    const FsmState* state = States.Find(name);
    if (!state) {
        Console::Error(fmt::format("The state machine of {} has no state '{}'", Node()->Path(), name));
        return;
    }
    ++_visit;
    _active = state;
    _activeName = name;
    _entered = 0;
    _sentFinished = false;
    // A listener's SendEvent is only queued during the raise. RunActions then finds `_pending`
    // filled and enters no action, and the next Settle moves on.
    ++_hookDepth;
    StateEntered.Raise(name);
    --_hookDepth;
    // A listener may have brought about the leaving of the state; its actions must not be entered
    // then.
    if (_active == state)
        RunActions(&FsmStateAction::OnEnter, false);
}

void StateMachine::Exit() {
    if (!_active)
        return;
    // Cleared before the hooks run, so that an event sent from OnExit is ignored and a nested Exit
    // returns at once.
    const FsmState* state = std::exchange(_active, nullptr);
    const size_t entered = std::exchange(_entered, 0);
    _activeName.clear();
    ++_visit;
    ++_hookDepth;
    for (size_t index = 0; index < entered; ++index)
        Console::Guard([&] { state->Actions[index]->OnExit(); });
    --_hookDepth;
}

// The state's own transition wins over a global one of the same name; null when neither exists.
const std::string* StateMachine::TargetOf(const std::string& event) const {
    const std::string* target = _active ? _active->Transitions.Find(event) : nullptr;
    return target ? target : GlobalTransitions.Find(event);
}

bool StateMachine::IsDone() const {
    // Actions not reached on this visit may still carry a finished flag from an earlier one, so
    // the entered count is tested first. A state without actions is done at once.
    if (!_active || _entered < _active->Actions.size())
        return false;
    for (const Ref<FsmStateAction>& action : _active->Actions)
        if (!action->IsFinished())
            return false;
    return true;
}

void StateMachine::Settle() {
    // Changing state inside a hook would pull it from under the running action; the outer caller
    // settles once the hooks are through.
    if (_hookDepth > 0)
        return;
    for (int taken = 0; _active;) {
        if (_pending.empty()) {
            if (_sentFinished || !IsDone())
                return;
            // Set even when nothing handles the event, so that a finished state without such a
            // transition is not examined again every frame.
            _sentFinished = true;
            const std::string finished(FinishedEvent);
            if (!TargetOf(finished))
                return;
            _pending.push_back(finished);
        }
        const std::string* target = TargetOf(_pending.front());
        _pending.erase(_pending.begin());
        if (!target)
            continue;
        // The 100th transition is still taken; the 101st stops the machine. The count starts anew
        // with each call, so long runs spread over frames are unaffected.
        if (++taken > MaxTransitionsAtOnce) {
            Console::Error(fmt::format("The state machine of {} went through {} states at once and is stopped",
                                       Node()->Path(), MaxTransitionsAtOnce));
            _pending.clear();
            SetEnabled(false);
            return;
        }
        // Copied, so that the name does not depend on the transition table while the exit hooks
        // run. The events left in the queue were meant for the state being left and are dropped.
        const std::string next = *target;
        _pending.clear();
        Exit();
        Enter(next);
    }
}

} // namespace Engine
