// The main screen's way into the running story book.
#pragma once

#include "main_screen/widgets/event_widget_base.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class OfferEventData;

/// Lit while an offer that names this widget runs, with its countdown while the offer has an end; a tap opens the
/// offer's window. It follows the first such offer, and its end time as it changes.
class StoryBookWidget final : public EventWidgetBase {
public:
    using EventWidgetBase::EventWidgetBase;

    void Dispose() override;

    const Ref<Property<bool>> ShowTimerProperty = New<Property<bool>>(false);

private:
    void OnAnyEventsChange() override;
    void OnClickEvent() override;
    void OnEndTimeChanged();
    void Follow(const Ref<OfferEventData>& offer);
    Task<> ShowWindow(Ref<OfferEventData> offer);

    Inject<Container> _container;
    Weak<OfferEventData> _offer;
};

} // namespace TansyBrook
