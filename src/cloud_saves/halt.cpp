/*
 * Stops the calling step by awaiting a task that is never completed, after showing the update
 * window or requesting a restart.
 */
#include "cloud_saves/halt.h"

#include "engine/game.h"
#include "notices/simple_notices.h"
#include "persistence/intro.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> HaltForUpdate(Ref<IWindowsService> windows) {
    windows->GetScreen<ForceUpdateWindow>(false)->Activate();
    co_await TaskSource<>().GetTask();
}

Task<> HaltForReload() {
    // Set before the restart is requested, so that the new run finds it.
    Intro::SetViewed(true);
    Game::Current().RequestRestart();
    co_await TaskSource<>().GetTask();
}

} // namespace TansyBrook
