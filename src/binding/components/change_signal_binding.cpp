#include "binding/components/change_signal_binding.h"

#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ChangeSignalBinding, Binding) {
    FIELD(EmitOnEnable);
}

bool ChangeSignalBinding::IsEnabling() const {
    return _enablingFrame == Time::Frame();
}

void ChangeSignalBinding::OnEnable() {
    _enablingFrame = Time::Frame();
    OnChange();
}

void ChangeSignalBinding::OnStart() {
    // A node that is activated between two frames starts, and so binds, only in the second.
    _enablingFrame = Time::Frame();
    AnyPropertyBinding::OnStart();
}

void ChangeSignalBinding::Apply(const PropertyBase&) {
    if (EmitOnEnable || !IsEnabling())
        Emit();
}

} // namespace TansyBrook
