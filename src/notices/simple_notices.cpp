/*
 * Describes a set of plain windows for binding and holds the few button handlers that do more than
 * close. The last chance window also gives its caller an answer, kept in a field until the wait
 * ends.
 */
#include "notices/simple_notices.h"

#include "engine/game.h"
#include "runtime/types/describe.h"
#include "services/links/links_controller.h"

namespace TansyBrook {

DESCRIBE(NoInternetWindow, Window) {
    PROPERTY(ErrorCode);
    COMMAND(OnOkButtonClick);
}

DESCRIBE(ForceUpdateWindow, Window) {
    PROPERTY(CanBeClosed);
    COMMAND(OnUpdateButtonClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(ExitGameWindow, Window) {
    COMMAND(OnYesButtonClick);
    COMMAND(OnNoButtonClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(GoldInfoWindow, Window) {
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(LastChanceWindow, Window) {
    COMMAND(OnCloseButtonClick);
    COMMAND(OnReturnButtonClick);
}

DESCRIBE(EmptyDummyWindow, Window) {}
DESCRIBE(UnsupportedDeviceWindow, Window) {}

void ForceUpdateWindow::OnUpdateButtonClick() {
    _links->OpenStore();
    // Goes through the close handler so that CanBeClosed still decides: a mandatory update stays
    // on screen after the store opens.
    OnCloseButtonClick();
}

void ForceUpdateWindow::OnCloseButtonClick() {
    if (CanBeClosed)
        Destroy();
}

void ExitGameWindow::OnYesButtonClick() {
    Game::Current().RequestQuit();
}

Task<LastChanceWindowResult> LastChanceWindow::Show() {
    co_await CreateActivateAndWaitWhileActive();
    co_return _result;
}

void LastChanceWindow::Answer(LastChanceWindowResult result) {
    // Stored before Destroy, because Show reads it as soon as the window stops being active.
    _result = result;
    Destroy();
}

} // namespace TansyBrook
