/*
 * Binds the input service under its interface, and the input module as eager.
 */
#include "ui/input/input_installer.h"

#include "ui/input/input_module.h"
#include "ui/input/input_service.h"

namespace TansyBrook {

void InstallInput(Container& container) {
    container.Bind<EngineInputService>().As<IInputService>();
    container.Bind<InputModule>().Eager();
}

} // namespace TansyBrook
