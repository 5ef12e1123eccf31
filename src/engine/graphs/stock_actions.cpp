/*
 * Gives state machines their basic steps and reads settings that are either plain values or
 * references to variables. The timed actions load a countdown in OnEnter and lower it in OnUpdate;
 * at zero or below they mark themselves finished and send their event, which the machine acts on
 * once the hook has returned. A finished action gets no more updates during that visit, so the
 * event goes out once.
 */
#include "engine/graphs/stock_actions.h"

#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

template <class T>
FsmVariable<T> ReadSetting(const Json& json) {
    FsmVariable<T> setting;
    // {"Variable": "Greeting"} becomes a reference, while "Hello", or an object without that key,
    // is read as the value itself. A Value beside Variable is kept, but Get does not use it while
    // the name is set.
    if (json.IsObject() && json.Find("Variable")) {
        setting.Variable = json.Find("Variable")->AsText();
        if (const Json* value = json.Find("Value"))
            setting.Value = FromJson<T>(*value);
    } else {
        setting.Value = FromJson<T>(json);
    }
    return setting;
}

} // namespace

#define DESCRIBE_FSM_VARIABLE(Alias)                                                                                   \
    DESCRIBE(Alias) {                                                                                                  \
        FIELD(Value);                                                                                                  \
        FIELD(Variable);                                                                                               \
        CONVERTER(ReadSetting<decltype(Alias::Value)>);                                                                \
    }
DESCRIBE_FSM_VARIABLE(FsmString)
DESCRIBE_FSM_VARIABLE(FsmBool)
DESCRIBE_FSM_VARIABLE(FsmFloat)
DESCRIBE_FSM_VARIABLE(FsmVector2)
#undef DESCRIBE_FSM_VARIABLE

DESCRIBE(WaitAction, FsmStateAction) {
    FIELD(Time);
    FIELD(FinishEvent);
    FIELD(RealTime);
}

DESCRIBE(SendEventAction, FsmStateAction) {
    FIELD(Event);
    FIELD(Delay);
}

#define DESCRIBE_SET_VARIABLE(Alias)                                                                                   \
    DESCRIBE(Alias, FsmStateAction) {                                                                                  \
        FIELD(Variable);                                                                                               \
        FIELD(Value);                                                                                                  \
        FIELD(EveryFrame);                                                                                             \
    }
DESCRIBE_SET_VARIABLE(SetStringVariableAction)
DESCRIBE_SET_VARIABLE(SetBoolVariableAction)
DESCRIBE_SET_VARIABLE(SetFloatVariableAction)
DESCRIBE_SET_VARIABLE(SetVector2VariableAction)
#undef DESCRIBE_SET_VARIABLE

DESCRIBE(EndAction, FsmStateAction) {}

DESCRIBE(StateMachineAutoInjector, Component) {}

void WaitAction::OnEnter() {
    // The time is read once per visit; changing the variable later does not alter a wait under
    // way.
    _left = Time.Get(Fsm());
    if (_left <= 0) {
        Finish();
        SendEvent(FinishEvent);
    }
}

void WaitAction::OnUpdate() {
    _left -= RealTime ? Time::UnscaledDelta() : Time::Delta();
    if (_left <= 0) {
        Finish();
        SendEvent(FinishEvent);
    }
}

void SendEventAction::OnEnter() {
    _left = Delay.Get(Fsm());
    if (_left <= 0) {
        Finish();
        // If the event has a transition, the actions listed after this one are not entered.
        SendEvent(Event);
    }
}

void SendEventAction::OnUpdate() {
    // With a delay of 0.5 and frames of 0.2, `_left` goes 0.3, 0.1, -0.1 and the third update
    // sends the event.
    _left -= Time::Delta();
    if (_left <= 0) {
        Finish();
        SendEvent(Event);
    }
}

void EndAction::OnEnter() {
    Finish();
    // Once the state has been left, RunActions sees a new visit and enters none of the actions
    // that follow.
    Fsm().SetEnabled(false);
}

void StateMachineAutoInjector::OnStart() {
    const Ref<StateMachine> fsm = Node()->GetComponent<StateMachine>();
    if (!fsm) {
        Console::Error("StateMachineAutoInjector: no state machine on " + Node()->Path());
        return;
    }
    // Guarded singly, so that one failing Construct does not keep the remaining actions from
    // theirs.
    for (const Ref<FsmStateAction>& action : fsm->AllActions())
        Console::Guard([&] { action->Construct(); });
}

} // namespace Engine
