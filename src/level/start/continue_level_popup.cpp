#include "level/start/continue_level_popup.h"

#include "catalogue/pictures/level_data.h"
#include "core/commands/command_executor.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/game_def.h"
#include "features/gameplay_energy/gameplay_energy_def.h"
#include "level/start/energy_payment.h"
#include "level/story_game_mode.h"
#include "model/player/lobby_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "runtime/describe.h"
#include "ui/commands/level_commands.h"

namespace TansyBrook {

DESCRIBE(ContinueLevelPopup, Window) {
    PROPERTY(_currentLevel);
    PROPERTY(_gameplayEnergyAvailable);
    PROPERTY(_continueGameplayEnergyCost);
    PROPERTY(_hasEnoughGameplayEnergy);
    COMMAND(OnContinueButtonClick);
    COMMAND(OnContinueEnergyClick);
    COMMAND(OnCloseButtonClick);
}

ContinueLevelPopup::ContinueLevelPopup(Ref<LevelData> level)
    : Window("UI/ContinueLevelPopup/ContinueLevelPopup"),
      _currentLevel(std::move(level)),
      _gameplayEnergyAvailable(AbTestsData::ENERGY()) {}

void ContinueLevelPopup::Setup() {
    if (_gameplayEnergyAvailable)
        _continueGameplayEnergyCost = _gameDef->GameplayEnergy->ContinuePrice;
    Window::Setup();
}

void ContinueLevelPopup::OnActiveChanged(bool isActive) {
    if (isActive && _gameplayEnergyAvailable)
        _hasEnoughGameplayEnergy->SetValue(_resources->GameplayEnergy()->HasEnough(_continueGameplayEnergyCost));
}

void ContinueLevelPopup::OnContinueButtonClick() {
    Destroy();
    _commands->Execute<StartLevelCommand>(_gameModes->Create(_currentLevel));
}

Task<> ContinueLevelPopup::OnContinueEnergyClick() {
    if (co_await PayGameplayEnergy(_container, _continueGameplayEnergyCost, "ContinueLevelPopup/ContinueButton",
                                   ResourceChangeReasons::ContinuePicture))
        OnContinueButtonClick();
}

Task<> ShowContinuePopupTask::RunAsync(Any, ProgressCallback) {
    if (const Ref<LevelData> level = _lobby->LastPlayedLevel(); level && !level->IsFinished())
        _commands->Execute<ShowContinueLevelPopupCommand>(level);
    return {};
}

} // namespace TansyBrook
