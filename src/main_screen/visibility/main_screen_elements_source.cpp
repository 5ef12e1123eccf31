/*
 * Looks the main screen up on each call instead of keeping it, and gives null when none is open.
 */
#include "main_screen/visibility/main_screen_elements_source.h"

#include "main_screen/main_screen.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

Ref<ElementsController> MainScreenElementsSource::OpenMainScreenElements() const {
    const Ref<MainScreen> mainScreen = _windowManager->GetWindow<MainScreen>();
    return mainScreen ? mainScreen->Elements() : nullptr;
}

} // namespace TansyBrook
