#include <string>

#include "engine/scene/component.h"
#include "model/variables/variables_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// Lets a template set a variable from a button, to try scripted content out.
class SetVariableTest : public Component {
public:
    void Set() { _variables->SetVariable(VariableName, Value); }

    std::string VariableName;
    std::string Value;

private:
    Inject<VariablesController> _variables;
};

DESCRIBE(SetVariableTest, Component) {
    FIELD(VariableName);
    FIELD(Value);
    COMMAND(Set);
}

} // namespace TansyBrook
