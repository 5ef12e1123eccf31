#include "binding/bound_command.h"

#include "runtime/types/registry.h"

namespace TansyBrook {

void BoundCommand::operator()(const Any& argument) const {
    // The method may re-bind whoever holds this command.
    if (const BoundCommand command = *this)
        command._method->Invoke(Instance::Of(command._owner.Contents()).Self, argument);
}

} // namespace TansyBrook
