/*
 * Holds the player's variables, turns them into the save's text and back, and raises an event when
 * one changes.
 */
#include "model/variables/variables_data.h"

#include "runtime/text/text.h"

namespace TansyBrook {

std::string VariablesData::MakeSave(const Variables& variables) {
    std::string save;
    for (const auto& [name, value] : variables) {
        save += name;
        // A flag is written as its bare name: "seen" with "1" gives "seen;", while "door" with
        // "open" gives "door=open;".
        if (value != TrueValue)
            save.append("=").append(value);
        save += ';';
    }
    return save;
}

VariablesData::Variables VariablesData::ParseSave(std::string_view save) {
    Variables variables;
    for (const std::string& entry : Split(save, ';')) {
        const std::vector<std::string> sides = Split(entry, '=');
        if (sides.size() > 1)
            variables.Set(sides[0], sides[1]);
        else if (!IsBlank(entry))
            variables.Set(entry, TrueValue);
    }
    return variables;
}

void VariablesData::SetVariable(const std::string& name, const std::string& value) {
    // Setting the same value again is no change and raises nothing.
    if (const std::string* current = _variables.Find(name); current && *current == value)
        return;
    // Stored before the event, so that a listener already reads the new value.
    _variables.Set(name, value);
    OnVariableChanged.Raise(name);
}

void VariablesData::RemoveVariable(const std::string& name) {
    if (_variables.Remove(name))
        OnVariableChanged.Raise(name);
}

void VariablesData::Restore(const std::optional<std::string>& save) {
    // No save leaves the current variables as they are.
    if (!save)
        return;
    _variables.Clear();
    // SetVariable raises the event for each restored name; a listener called early does not see
    // the later ones yet.
    for (const auto& [name, value] : ParseSave(*save))
        SetVariable(name, value);
}

} // namespace TansyBrook
