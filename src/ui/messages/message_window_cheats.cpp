/*
 * Adds a command for each of two banners, Success and Failure, that opens a sample message window
 * and closes the cheat menu.
 */
#include "ui/messages/message_window_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "runtime/text/format.h"
#include "runtime/types/registry.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddMessageWindowCheats(CheatList& list) {
    for (const BannerType banner : {BannerType::Success, BannerType::Failure})
        list.Add<ShowMessageWindowCheat>(CheatSlot::MessageWindow, banner);
}

std::string ShowMessageWindowCheat::Name() const {
    return Format("Show MessageWindow ({0})", EnumName(Banner));
}

void ShowMessageWindowCheat::Execute() {
    const std::string banner = EnumName(Banner);
    // For Success the message is "Message for Success"; the title goes in as "Success" and
    // MessageWindow puts it in capitals.
    _windows->GetScreen<MessageWindow>(Format("{0}", banner), Format("Message for {0}", banner), Banner)->Activate();
    CheatMenu::Close();
}

} // namespace TansyBrook
