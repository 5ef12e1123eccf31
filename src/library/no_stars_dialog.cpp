/*
 * Gives the dialog two ways out: the start button opens the picture library and destroys the
 * dialog, the other only destroys it.
 */
#include "library/no_stars_dialog.h"

#include "core/commands/command_executor.h"
#include "library/show_levels_feed_window_command.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(NoStarsDialog, Window) {
    COMMAND(OnStartGameButtonClick);
    COMMAND(OnCloseButtonClick);
}

void NoStarsDialog::OnStartGameButtonClick() {
    _commands->Execute<ShowLevelsFeedWindowCommand>();
    Destroy();
}

} // namespace TansyBrook
