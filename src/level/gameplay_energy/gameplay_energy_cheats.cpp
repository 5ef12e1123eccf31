#include "level/gameplay_energy/gameplay_energy_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/generators/generator_controller.h"
#include "services/notifications/local_push_service.h"

namespace TansyBrook {

void AddGameplayEnergyCheats(CheatList& list) {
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

std::string AddInfiniteGameplayEnergyCheat::Name() const {
    return fmt::format("+{}h Inf GE", Duration.TotalHours());
}

void AddInfiniteGameplayEnergyCheat::Execute() {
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
    CheatMenu::Refresh();
}

void AddNotificationCheat::Execute() {
    const int index = _counter;
    const std::string id =
        _push->ScheduleNotification(fmt::format("Title: {}", index), fmt::format("Text: {}", index), _channelId,
                                    DateTimeUtility::DeviceLocalNow().AddSeconds(_delaySeconds), std::nullopt);
    Log::Trace(fmt::format("[ScheduleNotification]: {}, index: {}", id, index));
    ++_counter;
}

} // namespace TansyBrook
