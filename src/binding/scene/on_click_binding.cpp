/*
 * Runs the bound command on a click, then raises OnClick for those who follow it.
 */
#include "binding/scene/on_click_binding.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(OnClickBinding, CommandBinding) {}

void OnClickBinding::OnPointerClick(const Ref<PointerEventData>&) {
    if (!IsRunning() || !_command)
        return;
    _command();
    OnClick.Raise();
}

} // namespace TansyBrook
