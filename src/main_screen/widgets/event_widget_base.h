#pragma once

#include "main_screen/widgets/widget_base.h"

namespace TansyBrook {

class EventsData;
class ITimeProvider;

/// A widget that shows a running timed event: it looks again at every change of the running events, once when it is
/// set up as well, and hands a tap to its kind.
class EventWidgetBase : public WidgetBase {
public:
    using WidgetBase::WidgetBase;

    /// The widget's button.
    void OnClick() { OnClickEvent(); }
    void Dispose() override;

protected:
    void Setup() override;
    /// Sets IsEnabled and EndTime from the running events.
    virtual void OnAnyEventsChange() = 0;
    virtual void OnClickEvent() = 0;

    Inject<EventsData> _eventsData;
    Inject<ITimeProvider> _timeProvider;
};

} // namespace TansyBrook
