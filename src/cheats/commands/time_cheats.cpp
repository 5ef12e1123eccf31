/*
 * Moves the game clock by fixed steps, clears the shift, and sets the speed of the engine's time.
 * Clock commands store the new shift in the time provider before they start the events update, so
 * that the update runs against the new time. Speed commands touch only the engine's scale and
 * start no such update.
 */
#include "cheats/commands/time_cheats.h"

#include <fmt/format.h>

#include "cheats/cheat_window.h"
#include "core/time/time_provider.h"
#include "liveops/events/events_controller.h"
#include "runtime/tasks/time.h"
#include "services/toasts/native_toasts.h"

namespace TansyBrook {

namespace {

// Shared by the caption and the toast, so that the time before and after a shift can be compared
// directly.
constexpr char ClockPattern[] = "MM/dd/yyyy HH:mm";

struct Shift {
    int Seconds;
    const char* Message;
};

// The seconds and the caption are not derived from each other and must be changed together: 604800
// is 7 times 86400.
constexpr Shift Shifts[] = {{60, "+1 minute"}, {1800, "+30 minutes"}, {3600, "+1 hour"},
                            {86400, "+1 day"}, {604800, "+7 days"},   {-3600, "-1 hour"}};

/// Adventure events first, then the timed ones; the menu does not wait for it.
void UpdateEvents(Container& container) {
    container.Create<UpdateEventsTask>()->Run();
}

} // namespace

void AddTimeCheats(CheatList& list) {
    for (const Shift& shift : Shifts)
        list.Add<ShiftTimeCheat>(CheatSlot::ShiftTime, shift.Seconds, std::string(shift.Message));
    list.Add<ResetTimeShiftCheat>(CheatSlot::ResetTimeShift);
    for (const float speed : {1.0F, 0.1F, 0.5F, 2.0F, 4.0F, 5.0F})
        list.Add<SetTimeSpeedCheat>(CheatSlot::TimeSpeed, speed);
}

// Name builds the caption from this stored text, so it stays the same after a tap while the toast
// gives the new time.
void ShiftTimeCheat::Setup() {
    _openedAt = _time->GetUtcDateTime().ToString(ClockPattern);
}

void ShiftTimeCheat::Execute() {
    // Shifts add up: "+1 hour" twice makes 7200, and "-1 hour" after that leaves 3600. The menu
    // stays open for such repeated taps.
    _time->SetTimeShift(_time->TimeShift() + _shiftSeconds);
    _toasts->ShowLongToast("Applied. New time is " + _time->GetUtcDateTime().ToString(ClockPattern));
    UpdateEvents(*_container);
}

void ResetTimeShiftCheat::Execute() {
    _time->SetTimeShift(0);
    UpdateEvents(*_container);
    CheatWindow::Close();
}

std::string SetTimeSpeedCheat::Name() const {
    return fmt::format("Set {} time speed", Speed);
}

void SetTimeSpeedCheat::Execute() {
    // The speed replaces the last one and does not multiply it: 2 followed by 0.5 gives 0.5.
    Time::SetScale(Speed);
}

} // namespace TansyBrook
