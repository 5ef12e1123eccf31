/*
 * Puts running offers on screens as widgets the player can tap. An event bar mirrors the shared
 * list of running events: it fills itself from that list at setup, then follows the list's insert,
 * remove and clear notices, keeping an item for each offer it accepts both in its visible
 * collection and in a map keyed by the event. The starter pack widget keeps no such copy and
 * searches the list again whenever it needs the offer. Taps on either end in one shared function,
 * which counts the showing and asks for the generic window.
 */
#include "liveops/offers/offer_widgets.h"

#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/records/widgets_def.h"
#include "liveops/offers/offer_event_window.h"
#include "model/liveops/offer_event_data.h"
#include "monetisation/bank/bank_commands.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

class StarterPackWidgetFactory final : public IWidgetFactory {
public:
    TansyBrook::WidgetType WidgetType() const override { return WidgetType::StarterPack; }
    Ref<WidgetBase> Create(Container& container, const Ref<WidgetDef>& definition) const override {
        return container.Create<StarterPackWidget>(definition);
    }
};

} // namespace

DESCRIBE(OfferEventItem, Context) {
    PROPERTY(EndTimeProperty);
    PROPERTY(ShowSmallWidgetProperty);
    COMMAND(OnClick);
}

DESCRIBE(EventBarComponent, Context) {
    PROPERTY(Items);
}

DESCRIBE(EventBars) {}

DESCRIBE(StarterPackWidget, EventWidgetBase) {}
DESCRIBE(StarterPackWidgetFactory) {}

// The window is made inside the callback, so there is none until the command calls it, while the
// showing is counted beforehand either way. `false` tells the window that it wasn't opened
// automatically.
void ShowOfferFromWidget(CommandExecutor& commands, IWindowsService& windows, int now, Ref<OfferEventData> offer,
                         std::string context) {
    offer->IncrementDisplaysCounter(now);
    commands.Execute<ShowIapWindowCommand>(
        [windows = Weak<IWindowsService>(&windows), offer, context = std::move(context)]() -> Ref<Window> {
            return windows->GetScreen<GenericOfferEventWindow>(offer, false, context);
        });
}

// Fields are initialised in the order the class declares them, so `eventData` is read for the
// template and the end time before it is moved away. Declaring `_eventData` ahead of
// `EndTimeProperty` would make the latter read an emptied reference.
OfferEventItem::OfferEventItem(Ref<OfferEventData> eventData, std::string placementId)
    : BasePageContext(eventData->RecordDef()->Widget),
      EndTimeProperty(eventData->EndTimeProperty),
      _eventData(std::move(eventData)),
      _placementId(std::move(placementId)) {}

void OfferEventItem::OnClick() {
    ShowOfferFromWidget(*_commandExecutor, *_windows, _timeProvider->GetUtcTime(), _eventData,
                        "widget_" + _placementId);
}

void EventBarComponent::Setup() {
    const Ref<Collection<IEventData>>& events = _eventsData->Events;
    events->OnItemInsert.Subscribe(this, &EventBarComponent::OnEventInserted);
    events->OnItemRemove.Subscribe(this, &EventBarComponent::OnEventRemoved);
    events->OnItemsClear.Subscribe(this, &EventBarComponent::OnEventsCleared);
    // Events already running raise no insert notice, so they go through the same handler by hand.
    for (int index = 0; index < events->Count(); ++index)
        OnEventInserted(index, events->GetBaseItem(index));
}

void EventBarComponent::OnEventInserted(int index, Ref<IContext> item) {
    const Ref<IEventData> event = item.As<IEventData>();
    if (!event)
        throw std::logic_error("The running events hold something that is no event");
    // Events refused here or below get neither an item nor a map entry, which is why
    // OnEventRemoved passes over events it can't find.
    if (!event->CheckPlacement(_placementId))
        return;
    const Ref<OfferEventData> offer = event.As<OfferEventData>();
    if (!offer || offer->RecordDef()->Widget.empty())
        return;
    const auto made = _instantiator->Create<OfferEventItem>(offer, _placementId);
    Items->Insert(index, made);
    // Keyed by the object's identity, so the removal finds the item though it holds the event as
    // another type.
    _eventToItemMap[event.Identity()] = made;
}

void EventBarComponent::OnEventRemoved(int index) {
    // The event is looked up by its index, so this works only if the notice comes while the event
    // still stands there.
    const Ref<IContext> event = _eventsData->Events->GetBaseItem(index);
    if (!event)
        return;
    const auto found = _eventToItemMap.find(event.Identity());
    if (found == _eventToItemMap.end())
        return;
    Items->Remove(found->second);
    _eventToItemMap.erase(found);
}

void EventBarComponent::OnEventsCleared() {
    Items->Clear();
    _eventToItemMap.clear();
}

// Unsubscribes before emptying the bar, so no later change of the shared list reaches a disposed
// bar.
void EventBarComponent::Dispose() {
    const Ref<Collection<IEventData>>& events = _eventsData->Events;
    events->OnItemInsert.UnsubscribeAll(this);
    events->OnItemRemove.UnsubscribeAll(this);
    events->OnItemsClear.UnsubscribeAll(this);
    OnEventsCleared();
    Context::Dispose();
}

Ref<Context> EventBars::CreateEventBar(std::string placementId) {
    return _instantiator->Create<EventBarComponent>(std::move(placementId));
}

// Gives the first running offer with the starter pack's product, or null when there is none.
Ref<OfferEventData> StarterPackWidget::FindStarterPack() const {
    for (const Ref<IEventData>& event : *_eventsData->Events) {
        const Ref<OfferEventData> offer = event.As<OfferEventData>();
        if (offer && offer->Def()->ProductId == StarterPackProductId)
            return offer;
    }
    return nullptr;
}

void StarterPackWidget::OnAnyEventsChange() {
    const Ref<OfferEventData> offer = FindStarterPack();
    IsEnabledProperty->SetValue(offer != nullptr);
    // -1 stands for no end time while no starter pack runs; the widget is disabled then too.
    EndTimeProperty->SetValue(offer ? offer->EndTime() : -1);
}

void StarterPackWidget::OnClickEvent() {
    try {
        // Searched anew at the tap, so a starter pack that is no longer running opens nothing and
        // counts no showing.
        if (const Ref<OfferEventData> offer = FindStarterPack())
            ShowOfferFromWidget(*_commands, *_windows, _timeProvider->GetUtcTime(), offer, "widget_MainScreen");
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void InstallOfferScreens(Container& container) {
    container.Bind<StarterPackWidgetFactory>().As<IWidgetFactory>();
    container.Bind<EventBars>().As<IEventBars>();
}

} // namespace TansyBrook
