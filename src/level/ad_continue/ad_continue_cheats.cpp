/*
 * Adds two entries to the cheat menu that clear and show the count of watched continue ads, both
 * through the controller that their base class injects.
 */
#include "level/ad_continue/ad_continue_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "level/ad_continue/ad_continue_controller.h"

namespace TansyBrook {

void AddAdContinueCheats(CheatList& list) {
    list.Add<ResetAdsContinueWatchedCheat>(CheatSlot::AdsContinue);
    list.Add<ShowAdsCountCheat>(CheatSlot::AdsContinue);
}

void ResetAdsContinueWatchedCheat::Execute() {
    AdContinueController().ClearWatchedAds();
    CheatMenu::Refresh();
}

// Built anew at each call, so a refreshed menu shows the current count.
std::string ShowAdsCountCheat::Name() const {
    return fmt::format("ADS watched: {}", AdContinueController().GetWatchedCount());
}

} // namespace TansyBrook
