// Settings of state-machine actions that are either written in place or read from one of the machine's variables:
// "Hello" or {"Variable": "Greeting"}. They are read as the action needs them, usually as its state is entered.
#pragma once

#include <string>

#include "engine/graphs/state_machine.h"

namespace Engine {

template <class T>
struct FsmVariable {
    T Value{};
    /// Read from the machine's variable of this name when set.
    std::string Variable;

    T Get(const StateMachine& fsm) const {
        if (Variable.empty())
            return Value;
        if constexpr (std::is_same_v<T, std::string>)
            return fsm.GetString(Variable);
        else if constexpr (std::is_same_v<T, bool>)
            return fsm.GetBool(Variable);
        else if constexpr (std::is_same_v<T, float>)
            return fsm.GetFloat(Variable);
        else
            return fsm.GetVector2(Variable);
    }
    /// Into the variable; a setting written in place takes the value itself.
    void Set(StateMachine& fsm, const T& value) {
        if (Variable.empty())
            Value = value;
        else
            fsm.SetValue(Variable, value);
    }
};

using FsmString = FsmVariable<std::string>;
using FsmBool = FsmVariable<bool>;
using FsmFloat = FsmVariable<float>;
using FsmVector2 = FsmVariable<Vector2>;

} // namespace Engine
