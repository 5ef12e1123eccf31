#include "main_screen/stars_info.h"

#include "main_screen/main_screen.h"
#include "runtime/types/describe.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(StarsExplanation, Window) {
    COMMAND(OnPlayButtonClick);
    COMMAND(OnQuestsButtonClick);
}

DESCRIBE(StarsInfoScreen, StarsExplanation) {
    PROPERTY(FrameIdx);
    COMMAND(IncrementFrameIdx);
    COMMAND(HideScreen);
    COMMAND(OnQuitButtonClick);
}

DESCRIBE(StarsInfoWindow, StarsExplanation) {
    COMMAND(OnCloseButtonClick);
}

void StarsExplanation::Setup() {
    Window::Setup();
    _mainScreen = _openWindows->GetWindow<MainScreen>();
}

void StarsExplanation::OnPlayButtonClick() {
    if (_mainScreen)
        _mainScreen->OnPlayButtonClick();
    Destroy();
}

void StarsExplanation::OnQuestsButtonClick() {
    if (_mainScreen)
        _mainScreen->OnQuestsButtonClick();
    Destroy();
}

void StarsInfoWindow::OnPlayButtonClick() {
    _history->DestroyHistory();
    StarsExplanation::OnPlayButtonClick();
}

void StarsInfoWindow::OnQuestsButtonClick() {
    _history->DestroyHistory();
    StarsExplanation::OnQuestsButtonClick();
}

} // namespace TansyBrook
