#include "adventures/screen/hint_screen.h"

#include "adventures/hints/objective_hint_system.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(HintScreen, Window) {
    COMMAND(OnClose);
    COMMAND(Close);
}

void HintScreen::OnClose() {
    _hintSystem->Cancel();
    Destroy();
}

Ref<HintScreen> HintScreenFactory::Create() {
    // One hint shows at a time: a screen left behind would stand with no hint over the level, its buttons hidden.
    CloseActive();
    const Ref<HintScreen> screen = _windows->GetScreen<HintScreen>();
    screen->Activate();
    _active = screen;
    return screen;
}

void HintScreenFactory::CloseActive() {
    if (const Ref<HintScreen> screen = _active)
        screen->Destroy();
    _active = nullptr;
}

} // namespace TansyBrook
