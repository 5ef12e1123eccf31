/*
 * Waits for a main screen to open, switches its node off, and activates that same screen on
 * Dispose.
 */
#include "main_screen/visibility/main_screen_disable_scope.h"

#include "main_screen/main_screen.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

Task<> MainScreenDisableScope::DisableWhenOpen() {
    co_await WaitUntil([this] { return _isDisposed || _windowManager->GetWindow<MainScreen>(); });
    // Dispose ends the wait too, and a scope already disposed would not bring the screen back.
    if (_isDisposed)
        co_return;
    _disabled = _windowManager->GetWindow<MainScreen>();
    _disabled->Node()->SetActive(false);
}

void MainScreenDisableScope::Dispose() {
    _isDisposed = true;
    if (const Ref<MainScreen> mainScreen = std::exchange(_disabled, nullptr))
        mainScreen->Activate();
}

} // namespace TansyBrook
