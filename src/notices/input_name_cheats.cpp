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
    // The menu and this command may be gone when the name comes: the windows' service answers it.
    const Callback<void(std::string)> onDone(_windows.Get(),
                                             [](std::string name) { Log::TraceImportant("New name: " + name); });
    const auto window = _windows->GetScreen<InputNameWindow>("ui.inputname.title.test", onDone, true, std::string());
    co_await window->CreateAndActivateAsync();
}

} // namespace TansyBrook
