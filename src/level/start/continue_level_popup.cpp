/*
 * Offers the unfinished picture again and, on a click, closes the pop-up and starts the picture
 * through a command. The energy path checks the balance, flies the price and spends it, then joins
 * the plain path, so both start the picture in one place. The lobby's current picture is the
 * shared guard: while one is set, nothing is started or spent. The start-up task applies the same
 * condition before it asks for the pop-up.
 */
#include "level/start/continue_level_popup.h"

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "level/level_commands.h"
#include "level/start/payment.h"
#include "level/story_game_mode.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ContinueLevelPopup, Window) {
    PROPERTY(CurrentLevel);
    PROPERTY(GameplayEnergyAvailable);
    PROPERTY(ContinueGameplayEnergyCost);
    PROPERTY(HasEnoughGameplayEnergyProperty);
    COMMAND(OnContinueButtonClick);
    COMMAND(OnContinueEnergyClick);
    COMMAND(OnCloseButtonClick);
}

ContinueLevelPopup::ContinueLevelPopup(Ref<LevelData> level)
    : Window("UI/ContinueLevelPopup/ContinueLevelPopup"),
      CurrentLevel(std::move(level)),
      GameplayEnergyAvailable(AbTestsData::ENERGY()) {}

void ContinueLevelPopup::Setup() {
    // Without gameplay energy the cost keeps its initial 0.
    if (GameplayEnergyAvailable)
        ContinueGameplayEnergyCost = _gameDef->GameplayEnergy->ContinuePrice;
    Window::Setup();
}

// Read again at each activation, since the balance may have changed while the window was inactive.
void ContinueLevelPopup::OnActiveChanged(bool isActive) {
    if (isActive && GameplayEnergyAvailable)
        HasEnoughGameplayEnergyProperty->SetValue(_resources->GameplayEnergy()->HasEnough(ContinueGameplayEnergyCost));
}

bool ContinueLevelPopup::IsPictureCurrent() const {
    if (!_lobby->CurrentColoring)
        return false;
    Log::Trace("The continue pop-up starts nothing: a picture is current");
    return true;
}

void ContinueLevelPopup::OnContinueButtonClick() {
    // The pop-up closes in either case, even when a current picture keeps the command from
    // running.
    Destroy();
    if (!IsPictureCurrent())
        _commands->Execute<StartLevelCommand>(_gameModes->Create(CurrentLevel));
}

Task<> ContinueLevelPopup::OnContinueEnergyClick() {
    // A second tap while the price flies pays nothing more.
    if (_isPaying)
        co_return;
    _isPaying = true;
    // Releases the lock on each way out below, including the early returns and an exception.
    const Finally paid([this] { _isPaying = false; });
    if (IsPictureCurrent()) {
        Destroy();
        co_return;
    }
    // A picture that cannot be opened costs nothing: the start only tells the player so.
    if (!CurrentLevel->TryInitialize()) {
        OnContinueButtonClick();
        co_return;
    }
    constexpr char Button[] = "ContinueLevelPopup/ContinueButton";
    // One copy serves the check, the flight and the spending, so the three cannot disagree.
    const int price = ContinueGameplayEnergyCost;
    // On a refusal the pop-up stays open, so the player can come back from the shop and press
    // again.
    if (!CanPayOrOfferShop(_container, ResourceType::GameplayEnergy, price))
        co_return;
    co_await FlyToButton(_container, ResourceType::GameplayEnergy, price, Button);
    // A picture that started while the price flew keeps the energy unspent.
    if (IsPictureCurrent()) {
        _resources->GameplayEnergy()->ResetDisplayAmount();
        Destroy();
        co_return;
    }
    _resources->GameplayEnergy()->Spend(price, {ResourceChangeReasons::ContinuePicture, Button});
    OnContinueButtonClick();
}

Task<> ShowContinuePopupTask::RunAsync(Any, ProgressCallback) {
    // The level is null when there is no last played picture, so it is tested before its state is
    // read.
    if (const Ref<LevelData> level = _lobby->LastPlayedLevel();
        level && !level->IsFinished() && !_lobby->CurrentColoring)
        _commands->Execute<ShowContinueLevelPopupCommand>(level);
    return {};
}

} // namespace TansyBrook
