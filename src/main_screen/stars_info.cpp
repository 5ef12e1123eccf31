/*
 * Passes a choice made in an explanation on to the main screen, then closes the explanation. The
 * main screen is looked up once, in Setup, and held weakly, so without one a choice just closes
 * the window. StarsInfoWindow first waits for the history to be destroyed, then runs the base
 * class's action.
 */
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
        _mainScreen->OpenStory();
    Destroy();
}

void StarsInfoWindow::OnPlayButtonClick() {
    LeaveHistory([this] { StarsExplanation::OnPlayButtonClick(); });
}

void StarsInfoWindow::OnQuestsButtonClick() {
    LeaveHistory([this] { StarsExplanation::OnQuestsButtonClick(); });
}

Task<> StarsInfoWindow::LeaveHistory(std::function<void()> then) {
    if (std::exchange(_isLeaving, true))
        co_return;
    // Keeps this window alive through the wait, as destroying the history may close it while
    // `then` still needs it.
    const Ref<StarsInfoWindow> self(this);
    co_await _history->DestroyHistoryAsync();
    then();
}

} // namespace TansyBrook
