#pragma once

#include "runtime/tasks/task.h"

// Two ways for a step to stop its queue for good: neither task ever ends.

namespace TansyBrook {

class IWindowsService;

/// Asks the player to update the game, with no way back into it.
Task<> HaltForUpdate(Ref<IWindowsService> windows);
/// Starts the game again, without its intro, so that it loads the local copy.
Task<> HaltForReload();

} // namespace TansyBrook
