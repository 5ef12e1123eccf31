/*
 * Fills the cheat menu's entries for gameplay energy and carries out their buttons. Registration
 * makes a separate command object for each amount, duration or channel, and each works alone
 * through its injected services. Adding and spending change the resource and then save, the
 * infinite commands go through the generator controller, and the level commands read or clear the
 * roulette's picture index.
 */
#include "level/gameplay_energy/gameplay_energy_cheats.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/generators/generator_controller.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "services/notifications/local_push_service.h"

namespace TansyBrook {

namespace {

AdditionalOperationInfo CheatOperation() {
    return {ResourceChangeReasons::Cheat, ""};
}

} // namespace

void AddGameplayEnergyCheats(CheatList& list) {
    // The over-capacity flag keeps its default of false, so these read "+5 Gameplay Energy" and so
    // on, without the suffix.
    for (const int amount : {5, 25, 100})
        list.Add<AddGameplayEnergyCheat>(CheatSlot::AddGameplayEnergy, amount);
    list.Add<SpendGameplayEnergyCheat>(CheatSlot::SpendGameplayEnergy, 100);
    for (const char* channel : {"Leagues", "Gifts", "Retention"})
        list.Add<AddNotificationCheat>(CheatSlot::AddNotification, 10, std::string(channel));
    for (const TimeSpan duration :
         {TimeSpan::FromMinutes(30), TimeSpan::FromHours(1), TimeSpan::FromHours(3), TimeSpan::FromHours(6),
          TimeSpan::FromHours(12), TimeSpan::FromDays(1), TimeSpan::FromDays(2), TimeSpan::FromDays(3)})
        list.Add<AddInfiniteGameplayEnergyCheat>(CheatSlot::InfiniteGameplayEnergy, duration);
    list.Add<RemoveInfiniteGameplayEnergyCheat>(CheatSlot::InfiniteGameplayEnergy);
    list.Add<CurrentLevelCheat>(CheatSlot::CurrentLevel);
    list.Add<ClearCurrentLevelCheat>(CheatSlot::CurrentLevel);
}

std::string AddGameplayEnergyCheat::Name() const {
    return fmt::format("+{} Gameplay Energy{}", Amount, OverCapacity ? " (over capacity)" : "");
}

void AddGameplayEnergyCheat::Execute() {
    _resources->GameplayEnergy()->Add(Amount, OverCapacity, CheatOperation());
    _gameState->Save(false);
}

std::string SpendGameplayEnergyCheat::Name() const {
    return fmt::format("-{} Gameplay Energy", Amount);
}

void SpendGameplayEnergyCheat::Execute() {
    const Ref<ResourceData> energy = _resources->GameplayEnergy();
    // Capped at what is held: with 30 energy the 100 button spends 30, and with none it spends 0.
    energy->Spend(std::min(Amount, energy->Amount()), CheatOperation());
    _gameState->Save(false);
}

std::string AddInfiniteGameplayEnergyCheat::Name() const {
    // Days are shown in hours as well, so the three-day button reads "+72h Inf GE".
    return fmt::format("+{}h Inf GE", Duration.TotalHours());
}

void AddInfiniteGameplayEnergyCheat::Execute() {
    // The generator takes whole seconds: 30 minutes go in as 1800.
    _generator->AppendInfiniteEnergyDuration(static_cast<int>(Duration.TotalSeconds()), "cheats");
}

void RemoveInfiniteGameplayEnergyCheat::Execute() {
    _generator->ResetInfiniteEnergy();
}

std::string CurrentLevelCheat::Name() const {
    return fmt::format("Current Level Idx: {}", _data->CurrentLevelIdx);
}

void ClearCurrentLevelCheat::Execute() {
    _data->CurrentLevelIdx = GameplayEnergyData::NoLevel;
    // CurrentLevelCheat has the index in its name, so the menu must be refreshed to show the
    // change.
    CheatMenu::Refresh();
}

void AddNotificationCheat::Execute() {
    const int index = _counter;
    const std::string id =
        _push->ScheduleNotification(fmt::format("Title: {}", index), fmt::format("Text: {}", index), _channelId,
                                    DateTimeUtility::DeviceLocalNow().AddSeconds(_delaySeconds), std::nullopt);
    Log::Trace(fmt::format("[ScheduleNotification]: {}, index: {}", id, index));
    // Raised only after scheduling has returned, so a call that throws leaves its number to the
    // next press.
    ++_counter;
}

} // namespace TansyBrook
