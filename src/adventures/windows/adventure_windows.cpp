/*
 * Gives the windows at an adventure's end their bindings, builds the epilogue's key and runs the
 * command that leaves the adventure.
 */
#include "adventures/windows/adventure_windows.h"

#include "adventures/windows/adventure_commands.h"
#include "core/commands/command_executor.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureFinishWindow, Window) {
    PROPERTY(Epilogue);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnContinueButtonClick);
}

DESCRIBE(AdventureNoQuestsWindow, Window) {}

DESCRIBE(ExitAdventureWindow, Window) {
    COMMAND(OnYesButtonClick);
    COMMAND(OnNoButtonClick);
    COMMAND(OnCloseButtonClick);
}

AdventureFinishWindow::AdventureFinishWindow(Ref<AdventureData> adventure)
    : Window(Template), _adventure(std::move(adventure)) {}

// The id completes the key, so "forest" gives "adventures.epilogue.forest".
std::string AdventureFinishWindow::Epilogue() const {
    if (!_adventure || !_adventure->Def)
        return {};
    return "adventures.epilogue." + _adventure->Def->Id;
}

// The only button of this window that leaves; the other two just close it. The unload command is
// issued before the window goes.
void ExitAdventureWindow::OnYesButtonClick() {
    _commandExecutor->Execute<UnloadAdventureCommand>();
    Destroy();
}

} // namespace TansyBrook
