/*
 * Follows the running adventure event and opens the window that fits its state. Each change of the
 * events leads to Follow, which moves the end-time subscription to the new event and refreshes the
 * properties. A tap goes to OpenWindow, which decides by the event's expiry at that moment.
 */
#include "adventures/windows/adventures_widget.h"

#include "adventures/controller/adventure_controller.h"
#include "adventures/events/adventure_event_commands.h"
#include "adventures/windows/adventure_event_windows.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventure_event_data.h"
#include "model/adventures/adventures_data.h"
#include "model/liveops/events_data.h"
#include "model/resources/resources_data.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(AdventuresWidget, EventWidgetBase) {
    PROPERTY(EnergyVariableContext);
    PROPERTY(IsEndedProperty);
    PROPERTY(IconProperty);
}

void AdventuresWidget::Setup() {
    EnergyVariableContext->SetValue(_resources->Energy());
    EventWidgetBase::Setup();
}

void AdventuresWidget::Dispose() {
    // Following nothing drops the subscription to the current event and resets the shown state.
    Follow(nullptr);
    EventWidgetBase::Dispose();
}

void AdventuresWidget::OnAnyEventsChange() {
    Follow(_eventsData->FindAdventureData().As<AdventureEventData>());
}

void AdventuresWidget::Follow(const Ref<AdventureEventData>& eventData) {
    // The subscription moves only when the event is another one, so repeated notices don't
    // subscribe twice. The properties below are refreshed either way.
    if (_current != eventData) {
        if (_current)
            _current->EndTimeProperty->OnChange.UnsubscribeAll(this);
        _current = eventData;
        if (_current)
            _current->EndTimeProperty->OnChange.Subscribe(this, &AdventuresWidget::OnEndTimeChanged);
    }
    IsEnabledProperty->SetValue(_current != nullptr);
    IconProperty->SetValue(_current ? _adventuresData->Def()->FirstOrDefault(_current->Def()->AdventureId)->Icon : "");
    OnEndTimeChanged();
}

void AdventuresWidget::OnEndTimeChanged() {
    // Without an event the end time is -1 and the ended flag is false.
    EndTimeProperty->SetValue(_current ? _current->EndTime() : -1);
    IsEndedProperty->SetValue(_current && _current->IsDurationExpired());
}

void AdventuresWidget::OnClickEvent() {
    if (_current && !_isOpening)
        OpenWindow(_current);
}

// Takes the event by value: the coroutine keeps its own reference across the awaits, even if
// Follow changes _current meanwhile.
Task<> AdventuresWidget::OpenWindow(Ref<AdventureEventData> eventData) {
    _isOpening = true;
    // Clears the flag on every way out, including the early co_return and an exception; otherwise
    // one failed opening would leave the widget deaf to taps.
    const Finally opened([this] { _isOpening = false; });
    const Ref<AdventureData> adventure = _adventures->InitAdventure(eventData->Def()->AdventureId);
    Ref<Window> window;
    if (!eventData->IsDurationExpired()) {
        window = _windows->GetScreen<AdventureEventStartWindow>(eventData, adventure);
    } else if (adventure->IsRewardAcquired) {
        // Finished through its final quest after its time ran out, the event has nothing left to pay: it ends here,
        // or it would run for ever.
        co_await _commands->ExecuteAsync<FinishExpiredAdventureEventCommand>(eventData, adventure);
        co_return;
    } else {
        window = _windows->GetScreen<AdventureEventEndWindow>(eventData, adventure);
    }
    co_await window->CreateAndActivateAsync();
    // Holds the flag until the opened window is gone, so taps in between don't open a second one.
    co_await window->UntilDestroyed();
}

} // namespace TansyBrook
