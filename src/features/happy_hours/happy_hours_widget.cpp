/*
 * Keeps the main screen's happy hours button in step with the controller's current run. The
 * controller's started and ended events lead to Follow and Clear, which write the enabled flag and
 * the end time, and the followed run's own event rewrites the end time when it moves. `_instance`
 * is the run whose event the widget listens to, or null; its subscription has to be dropped before
 * the reference is replaced.
 */
#include "features/happy_hours/happy_hours_widget.h"

#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "features/happy_hours/happy_hours_window.h"
#include "model/happy_hours/happy_hours_data.h"
#include "runtime/types/describe.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// The widget counts down to UTC seconds; the run keeps its end on the local clock.
int ToUtcSeconds(DateTime localEnd) {
    return DateTimeUtility::ToUtcTime(DateTimeUtility::ToUnixTime(localEnd));
}

} // namespace

DESCRIBE(HappyHoursWidget, WidgetBase) {
    COMPUTED("Multiplier", HappyHoursInstanceData::Multiplier);
    COMMAND(OnClick);
}

void HappyHoursWidget::Setup() {
    WidgetBase::Setup();
    _controller->HappyHoursStartedEvent.Subscribe(this, &HappyHoursWidget::Follow);
    _controller->HappyHoursEndedEvent.Subscribe(this, &HappyHoursWidget::Clear);
    // A run that began before the subscriptions were made is picked up here rather than from its
    // event.
    if (const Ref<HappyHoursInstanceData> current = _controller->GetCurrent())
        Follow(current);
    else
        Clear();
}

void HappyHoursWidget::Dispose() {
    _controller->HappyHoursStartedEvent.UnsubscribeAll(this);
    _controller->HappyHoursEndedEvent.UnsubscribeAll(this);
    if (_instance)
        _instance->EndTimeChangedEvent.UnsubscribeAll(this);
    _instance = nullptr;
    WidgetBase::Dispose();
}

void HappyHoursWidget::Follow(const Ref<HappyHoursInstanceData>& instance) {
    // A start can arrive while another run is followed; without this the old run would still write
    // into EndTimeProperty.
    if (_instance)
        _instance->EndTimeChangedEvent.UnsubscribeAll(this);
    _instance = instance;
    _instance->EndTimeChangedEvent.Subscribe(this, &HappyHoursWidget::OnEndTimeChanged);
    IsEnabledProperty->SetValue(true);
    EndTimeProperty->SetValue(ToUtcSeconds(instance->EndTime));
}

void HappyHoursWidget::Clear() {
    IsEnabledProperty->SetValue(false);
    // With no run the end time is -1, where the window uses 0.
    EndTimeProperty->SetValue(-1);
    if (_instance)
        _instance->EndTimeChangedEvent.UnsubscribeAll(this);
    _instance = nullptr;
}

void HappyHoursWidget::OnEndTimeChanged(DateTime endTime) {
    EndTimeProperty->SetValue(ToUtcSeconds(endTime));
}

Task<> HappyHoursWidget::OnClick() {
    if (_history->CurrentWindowIs<HappyHoursWindow>())
        co_return;
    try {
        co_await _windows->GetScreen<HappyHoursWindow>()->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
