/*
 * Passes reads and writes on to the variables data and adds the reading of a variable as a flag.
 */
#include "model/variables/variables_controller.h"

#include "model/variables/variables_data.h"

namespace TansyBrook {

void VariablesController::Setup() {
    // The setters raise nothing themselves. Forwarding the data's event also covers changes made
    // directly in the data, and reports each change once.
    _data->OnVariableChanged.Subscribe(this, [this](const std::string& name) { OnVariableChanged.Raise(name); });
}

void VariablesController::SetVariable(const std::string& name, const std::string& value) {
    _data->SetVariable(name, value);
}

void VariablesController::SetBoolVariable(const std::string& name, bool value) {
    if (value)
        _data->SetVariable(name, VariablesData::TrueValue);
    else
        _data->RemoveVariable(name);
}

std::string VariablesController::GetVariable(const std::string& name) const {
    return _data->GetVariable(name);
}

bool VariablesController::GetBoolVariable(const std::string& name) const {
    return GetVariable(name) == VariablesData::TrueValue;
}

} // namespace TansyBrook
