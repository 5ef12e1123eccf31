#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class VariablesData;

/// How features read and write the player's variables. A flag is a variable that is "1" or absent.
class VariablesController : public virtual Object {
public:
    void SetVariable(const std::string& name, const std::string& value);
    void SetBoolVariable(const std::string& name, bool value);
    /// Empty for an absent variable.
    std::string GetVariable(const std::string& name) const;
    bool GetBoolVariable(const std::string& name) const;

    /// Raised with the name after every change, whoever made it.
    Event<std::string> OnVariableChanged;

private:
    void Setup() override;

    Inject<VariablesData> _data;
};

} // namespace TansyBrook
