#include "features/happy_hours/happy_hours_controller.h"

#include <algorithm>
#include <climits>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "defs/happy_hours/happy_hours_def.h"
#include "defs/records/widgets_def.h"
#include "defs/restriction_def.h"
#include "features/happy_hours/happy_hours_widget.h"
#include "features/happy_hours/happy_hours_window.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(HappyHoursController) {}

void HappyHoursController::Setup() {
    _data->OnRestoredEvent.Subscribe(this, &HappyHoursController::OnDataRestored);
}

DateTime HappyHoursController::GetLocalTime() const {
    return DateTimeUtility::ConvertUnixTimeToDateTime(DateTimeUtility::ToLocalTime(_time->GetUtcTime()));
}

bool HappyHoursController::TryStart() {
    if (_data->IsActive())
        return false;
    for (const Ref<HappyHoursInstanceData>& instance : _data->GetData()) {
        if (instance->State != HappyHoursState::NotStarted ||
            !RestrictionDefUtils::IsPasses(instance->Def->Restrictions))
            continue;
        _data->Start(instance, GetLocalTime().AddSeconds(instance->Def->Duration));
        _remainingTime = GetRemainingTime();
        // Saved on the device at once, so that neither a kill nor a restart starts the run again with a new end. The
        // cloud hears of it with the next save that goes there.
        _gameState->Save(false);
        _analytics->SendEvent<ActionEvent>(ActionName, ActionEvent::StatusType::StartAction);
        HappyHoursStartedEvent.Raise(instance);
        return true;
    }
    return false;
}

int HappyHoursController::GetRemainingTime() const {
    const Ref<HappyHoursInstanceData>& current = _data->Current();
    if (!current)
        return -1;
    // An end that could not be read is the first moment of the year 1, too far back for an int.
    const double seconds = (current->EndTime - GetLocalTime()).TotalSeconds();
    return static_cast<int>(std::clamp(seconds, double(INT_MIN), double(INT_MAX)));
}

void HappyHoursController::Tick() {
    _remainingTime = GetRemainingTime();
    const Ref<HappyHoursInstanceData> current = _data->Current();
    if (!current || _remainingTime >= 1)
        return;
    _data->Complete(current->Id);
    // So that the run ends once, even when the game is closed right after.
    _gameState->Save(false);
    _analytics->SendEvent<ActionEvent>(ActionName, ActionEvent::StatusType::EndAction);
    HappyHoursEndedEvent.Raise(current);
}

void HappyHoursController::OnDataRestored() {
    if (const Ref<HappyHoursInstanceData>& current = _data->Current())
        HappyHoursStartedEvent.Raise(current);
}

Task<> TryStartHappyHoursTask::RunAsync(Any, ProgressCallback) {
    if (!_controller->TryStart())
        co_return;
    co_await _windows->GetScreen<HappyHoursWindow>()->CreateActivateAndWaitWhileActive();
}

void InstallHappyHours(Container& container) {
    container.Bind<HappyHoursController>().As<IHappyHoursController>().Eager();
    container.Bind<WidgetFactoryOf<HappyHoursWidget, WidgetType::HappyHours>>().As<IWidgetFactory>();
}

} // namespace TansyBrook
