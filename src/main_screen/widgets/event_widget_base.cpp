/*
 * Keeps the widget's subscription to the running events in step with its life, from Setup to
 * Dispose.
 */
#include "main_screen/widgets/event_widget_base.h"

#include "model/liveops/events_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(EventWidgetBase, WidgetBase) {
    COMMAND(OnClick);
}

void EventWidgetBase::Setup() {
    WidgetBase::Setup();
    _eventsData->Events->OnAfterCollectionChange.Subscribe(this, &EventWidgetBase::OnAnyEventsChange);
    // The subscription reports later changes only, so the first state is read here.
    OnAnyEventsChange();
}

void EventWidgetBase::Dispose() {
    _eventsData->Events->OnAfterCollectionChange.UnsubscribeAll(this);
    WidgetBase::Dispose();
}

} // namespace TansyBrook
