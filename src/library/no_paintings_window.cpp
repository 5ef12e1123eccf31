#include "library/no_paintings_window.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(NoPaintingsWindow, Window) {
    COMMAND(OnGetPicturesButtonClick);
    COMMAND(OnCloseButtonClick);
}

void NoPaintingsWindow::OnGetPicturesButtonClick() {
    // TODO(liveops/levels_set): run OpenLevelsSetCreationWindowCommand(false, "levels_feed"), which shows
    // LevelsSetOfferWindow.
    Destroy();
}

} // namespace TansyBrook
