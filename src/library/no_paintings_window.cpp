/*
 * Handles the two buttons of the empty-feed window: getting pictures starts the set offer, marked
 * as opened by the player, then destroys this window, while closing only destroys it.
 */
#include "library/no_paintings_window.h"

#include "core/commands/command_executor.h"
#include "library/levels_set/open_levels_set_command.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(NoPaintingsWindow, Window) {
    COMMAND(OnGetPicturesButtonClick);
    COMMAND(OnCloseButtonClick);
}

void NoPaintingsWindow::OnGetPicturesButtonClick() {
    _commands->Execute<OpenLevelsSetCreationWindowCommand>(false, std::string(OpenContext));
    Destroy();
}

} // namespace TansyBrook
