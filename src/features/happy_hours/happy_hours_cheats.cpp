/*
 * Adds menu commands that clear, start or re-time happy hours. They change the shared data or ask
 * the controller, whose next tick notices a moved end, and each closes the menu when done, even if
 * it found nothing to change.
 */
#include "features/happy_hours/happy_hours_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "model/happy_hours/happy_hours_data.h"

namespace TansyBrook {

void AddHappyHoursCheats(CheatList& list) {
    list.Add<ClearHappyHoursCheat>(CheatSlot::ClearHappyHours);
    list.Add<StartHappyHoursCheat>(CheatSlot::ClearHappyHours);
    for (const int seconds : {60, 0, 14460})
        list.Add<SetHappyHoursRemainingTimeCheat>(CheatSlot::HappyHoursRemainingTime, seconds);
}

void ClearHappyHoursCheat::Execute() {
    if (const Ref<HappyHoursInstanceData> current = _data->Current())
        _data->Complete(current->Id);
    // The controller starts only runs that are NotStarted, so every instance is reset, not just
    // the one completed above.
    for (const Ref<HappyHoursInstanceData>& happyHours : _data->GetData())
        _data->Reset(happyHours);
    CheatMenu::Close();
}

void StartHappyHoursCheat::Execute() {
    // The result is ignored: TryStart returns false when a run is already active or none may
    // start.
    _controller->TryStart();
    CheatMenu::Close();
}

std::string SetHappyHoursRemainingTimeCheat::Name() const {
    if (_seconds < 1)
        return "Finish Happy Hours";
    return fmt::format("Set Happy Hours time to {}s", _seconds);
}

void SetHappyHoursRemainingTimeCheat::Execute() {
    if (const Ref<HappyHoursInstanceData> current = _data->Current()) {
        // The controller measures what is left on the game clock shifted into the device's zone.
        const DateTime now =
            DateTimeUtility::ConvertUnixTimeToDateTime(DateTimeUtility::ToLocalTime(_time->GetUtcTime()));
        current->ChangeEndTime(now.AddSeconds(_seconds));
    }
    CheatMenu::Close();
}

} // namespace TansyBrook
