/*
 * Keeps one tile of a strip selected and starts its picture for gameplay energy. The view writes
 * the current index, and a change of it refreshes the tiles' selection flags and whether
 * continuing is available. A tap reads the same index: a locked premium tile leads to the
 * subscription offer, an open unfinished one to payment and then the level.
 */
#include "library/picture_strip.h"

#include <fmt/format.h>

#include "catalogue/pictures/level_data.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "level/level_commands.h"
#include "level/start/payment.h"
#include "level/story_game_mode.h"
#include "model/liveops/subscription_data.h"
#include "model/resources/resources_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PictureStrip, Context) {
    PROPERTY(Levels);
    PROPERTY(CurrentLevelIndexProperty);
    PROPERTY(ContinueAvailableProperty);
    PROPERTY(ContinueGameplayEnergyCostProperty);
    PROPERTY(HasEnoughGameplayEnergyProperty);
    COMMAND(OnContinueEnergyClick);
}

void PictureStrip::Setup() {
    // The first values are written by hand; the subscriptions below rewrite them when the amount
    // or the infinite state changes.
    UpdateGameplayEnergyValues();
    const Ref<ResourceData> energy = _resources->GameplayEnergy();
    energy->AmountProperty->OnChange.Subscribe(this, &PictureStrip::UpdateGameplayEnergyValues);
    energy->IsInfiniteProperty->OnChange.Subscribe(this, &PictureStrip::UpdateGameplayEnergyValues);
    CurrentLevelIndexProperty->OnChange.Subscribe(this, &PictureStrip::OnCurrentLevelIndexChange);
}

void PictureStrip::Dispose() {
    CurrentLevelIndexProperty->OnChange.UnsubscribeAll(this);
    for (const Ref<LevelItem>& tile : *Levels)
        tile->Dispose();
}

void PictureStrip::UpdateGameplayEnergyValues() {
    const int price = _gameDef->GameplayEnergy->ContinuePrice;
    ContinueGameplayEnergyCostProperty->SetValue(price);
    HasEnoughGameplayEnergyProperty->SetValue(_resources->GameplayEnergy()->HasEnough(price));
}

void PictureStrip::MarkAllViewed() {
    for (const Ref<LevelItem>& tile : *Levels)
        tile->MarkViewed();
}

Ref<LevelItem> PictureStrip::CurrentTile() const {
    const int index = CurrentLevelIndexProperty->GetValue();
    const Ref<LevelItem> tile = Levels->GetItem(index);
    if (!tile)
        Log::Error(fmt::format("CurrentLevelIndex = [{}], Levels.Count = [{}]", index, Levels->Count()),
                   LogMessageImportance::Low);
    return tile;
}

void PictureStrip::OnCurrentLevelIndexChange() {
    const Ref<LevelItem> current = CurrentTile();
    // An index without a tile leaves the earlier selection and button state as they were.
    if (!current)
        return;
    for (const Ref<LevelItem>& tile : *Levels) {
        tile->LevelData->IsSelectedLevel = tile == current;
        tile->IsSelectedLevelProperty->SetValue(tile == current);
        tile->HasPremiumShinyProperty->SetValue(tile == current && tile->Rarity != "Common");
    }
    ContinueAvailableProperty->SetValue(!current->LevelData->IsFinished());
}

Task<> PictureStrip::OnContinueEnergyClick() {
    // Once a picture has been started, a late tap ends here without looking up a tile.
    const Ref<LevelItem> tile = _isStarted ? nullptr : CurrentTile();
    if (!tile || tile->LevelData->IsFinished())
        co_return;
    if (tile->LevelData->IsLocked()) {
        // The exchange keeps a second tap from opening another offer, and the guard clears the
        // flag even when the offer throws. Either way this tap does not start the picture.
        if (tile->IsPremium && !std::exchange(_isOffering, true)) {
            const Finally done([this] { _isOffering = false; });
            co_await _subscription->ShowOffer("premium_picture");
        }
        co_return;
    }
    const int price = _gameDef->GameplayEnergy->ContinuePrice;
    if (!CanPayOrOfferShop(_container, ResourceType::GameplayEnergy, price))
        co_return;
    // Set before the flight is awaited, so a second tap during it cannot pay again, but after the
    // payment check, so a player short of energy can try once more. A price of 0 skips both the
    // flight and the spending.
    _isStarted = true;
    if (price > 0) {
        co_await FlyToButton(_container, ResourceType::GameplayEnergy, price, _continueButton);
        _resources->GameplayEnergy()->Spend(price, {ResourceChangeReasons::ContinuePicture, {}});
    }
    _commands->Execute<StartLevelCommand>(_gameModes->Create(tile->LevelData));
}

} // namespace TansyBrook
