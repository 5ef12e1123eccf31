#include "persistence/steps/halt.h"

#include "engine/game.h"
#include "launch/intro.h"
#include "notices/simple_notices.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> HaltForUpdate(Ref<IWindowsService> windows) {
    windows->GetScreen<ForceUpdateWindow>(false)->Activate();
    co_await TaskSource<>().GetTask();
}

Task<> HaltForReload() {
    Intro::SetViewed(true);
    Game::Current().RequestRestart();
    co_await TaskSource<>().GetTask();
}

} // namespace TansyBrook
