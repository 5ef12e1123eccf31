/*
 * Forwards calls to whichever menu the service locator finds at that moment, looking it up each
 * time so that no reference outlasts the menu.
 */
#include "core/cheats/cheat_menu.h"

#include "core/service_locator.h"

namespace TansyBrook::CheatMenu {

void Close() {
    if (const Ref<ICheatMenu> menu = ServiceLocatorHack::TryResolve<ICheatMenu>())
        menu->Close();
}

void Refresh() {
    if (const Ref<ICheatMenu> menu = ServiceLocatorHack::TryResolve<ICheatMenu>())
        menu->Refresh();
}

bool IsOpen() {
    const Ref<ICheatMenu> menu = ServiceLocatorHack::TryResolve<ICheatMenu>();
    return menu && menu->IsOpen();
}

} // namespace TansyBrook::CheatMenu
