#include "cheats/cheats_installer.h"

#include "cheats/cheat_game_mode.h"
#include "cheats/cheat_window.h"
#include "cheats/cheats_generator.h"
#include "cheats/debug_enabler.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallCheats(Container& container) {
    // A new list for each menu, so that every command reads the game as it is when the menu opens.
    container.Bind<CheatsGenerator>().Transient();
    container.Bind<DebugEnabler>().As<IDebugUnlock>();
    container.Bind<CheatMenuService>().As<ICheatMenu>();
    container.Bind<CheatGameModeFactory>();
}

} // namespace TansyBrook
