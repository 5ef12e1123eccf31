// The actions every state machine has: wait, send an event, set a variable, end.
#pragma once

#include <string>

#include "engine/graphs/fsm_variables.h"

namespace Engine {

/// Done after its time, then sends its event.
class WaitAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    FsmFloat Time;
    std::string FinishEvent;
    /// Counts real time, which goes on while the game's time is scaled or paused.
    bool RealTime = false;

private:
    float _left = 0;
};

/// Sends its event as the state is entered, or after a delay.
class SendEventAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    std::string Event;
    FsmFloat Delay;

private:
    float _left = 0;
};

/// Sets the variable as the state is entered, and again every frame when asked to.
template <class T>
class SetVariableAction final : public FsmStateAction {
public:
    void OnEnter() override {
        Apply();
        if (!EveryFrame)
            Finish();
    }
    void OnUpdate() override { Apply(); }

    std::string Variable;
    FsmVariable<T> Value;
    bool EveryFrame = false;

private:
    void Apply() { Fsm().SetValue(Variable, Value.Get(Fsm())); }
};

using SetStringVariableAction = SetVariableAction<std::string>;
using SetBoolVariableAction = SetVariableAction<bool>;
using SetFloatVariableAction = SetVariableAction<float>;
using SetVector2VariableAction = SetVariableAction<Vector2>;

/// Ends the state machine: it disables it, which leaves the active state.
class EndAction final : public FsmStateAction {
public:
    void OnEnter() override;
};

/// Lets every action of the state machine on its object take its services: on its first frame it gives each, in the
/// order of the states and their actions, its Construct.
class StateMachineAutoInjector final : public Component {
private:
    void OnStart() override;
};

} // namespace Engine
