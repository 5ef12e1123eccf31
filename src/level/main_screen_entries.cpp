/*
 * Forwards the main screen's requests to the level's commands, so that the main screen depends
 * only on the entry point interfaces. Nothing is returned to the caller about how a command went.
 */
#include "level/main_screen_entries.h"

#include "core/commands/command_executor.h"
#include "level/gameplay_energy/gameplay_energy_shop.h"
#include "level/level_commands.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

void MainScreenLevels::Play(Ref<LevelData> level) {
    _commands->Execute<PlayLevelCommand>(std::move(level));
}

void MainScreenLevels::OfferToContinue(Ref<LevelData> level) {
    _commands->Execute<ShowContinueLevelPopupCommand>(std::move(level));
}

bool GameplayEnergyShopEntry::IsOpen() const {
    return _windowManager->IsWindowExists<GameplayEnergyShopWindow>();
}

// The referral source is passed on unchanged, and the mode marks the purchase as opened by the
// user.
void GameplayEnergyShopEntry::Open(std::string referralSource) {
    _commands->Execute<PurchaseGameplayEnergyCommand>(std::move(referralSource),
                                                      PurchaseGameplayEnergyCommand::Mode::User);
}

} // namespace TansyBrook
