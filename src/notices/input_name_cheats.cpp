#include "notices/input_name_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "notices/input_name_window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddInputNameCheats(CheatList& list) {
    list.Add<ShowInputNameWindowCheat>(CheatSlot::InputName);
}

Task<> ShowInputNameWindowCheat::Show() {
    CheatMenu::Close();
    // A failure here is the routine's own: the engine logs it.
    const auto window = _windows->GetScreen<InputNameWindow>(
        Callback<void(std::string)>(this, &ShowInputNameWindowCheat::OnNameChosen), true, std::string());
    co_await window->CreateAndActivateAsync();
}

void ShowInputNameWindowCheat::OnNameChosen(std::string name) {
    Log::Trace("New name: " + name);
}

} // namespace TansyBrook
