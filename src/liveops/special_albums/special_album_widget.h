// The main screen's way in to a running special or chain album.
#pragma once

#include "main_screen/widgets/event_widget_base.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class OfferEventData;

/// Lit while a special album that names this widget runs, with the end it had when the running events last changed;
/// a tap opens the album's window.
class SpecialAlbumEventWidget final : public EventWidgetBase {
public:
    static constexpr char OpenedFrom[] = "Widget";

    using EventWidgetBase::EventWidgetBase;

private:
    void OnAnyEventsChange() override;
    void OnClickEvent() override;
    Task<> OpenWindow(Ref<OfferEventData> offer);
    Ref<OfferEventData> FindOffer() const;

    Inject<Container> _container;
};

} // namespace TansyBrook
