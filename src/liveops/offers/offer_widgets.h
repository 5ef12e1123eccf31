// The ways in to a running offer besides its pop-up: the event bar of a screen, and the starter pack's widget on the
// main screen. Both open the generic offer window.
#pragma once

#include <map>
#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "main_screen/entry_points.h"
#include "main_screen/widgets/event_widget_base.h"

namespace TansyBrook {

class CommandExecutor;
class EventsData;
class IEventData;
class ITimeProvider;
class IWindowsService;
class OfferEventData;

/// The starter pack is the offer that sells this product.
inline constexpr char StarterPackProductId[] = "com.varnholtgames.thimblecourt.starterpack";

/// Counts a showing of the offer and opens its generic window, or, while the store is not ready, says so.
void ShowOfferFromWidget(CommandExecutor& commands, IWindowsService& windows, int now, Ref<OfferEventData> offer,
                         std::string context);

/// One offer in an event bar, shown with its record's `Widget` template and counting down to its end.
class OfferEventItem final : public BasePageContext {
public:
    OfferEventItem(Ref<OfferEventData> eventData, std::string placementId);

    void OnClick();

    const Ref<OfferEventData>& EventData() const { return _eventData; }

    /// The offer's own, so the countdown follows any change of its end.
    const Ref<Property<int>> EndTimeProperty;
    const Ref<Property<bool>> ShowSmallWidgetProperty = New<Property<bool>>(false);

private:
    const Ref<OfferEventData> _eventData;
    const std::string _placementId;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commandExecutor;
    Inject<ITimeProvider> _timeProvider;
};

/// The running offers that have a widget and whose records allow the bar's placement, in the order of the running
/// events, kept in step with them. Its screen disposes it.
class EventBarComponent final : public Context {
public:
    explicit EventBarComponent(std::string placementId) : _placementId(std::move(placementId)) {}

    void Dispose() override;

    const Ref<Collection<OfferEventItem>> Items = New<Collection<OfferEventItem>>();

private:
    void Setup() override;
    void OnEventInserted(int index, Ref<IContext> item);
    void OnEventRemoved(int index);
    void OnEventsCleared();

    const std::string _placementId;
    Inject<EventsData> _eventsData;
    Inject<Container> _instantiator;
    std::map<const Object*, Ref<OfferEventItem>> _eventToItemMap;
};

/// Makes the event bars of the screens that come after the events.
class EventBars final : public IEventBars {
public:
    Ref<Context> CreateEventBar(std::string placementId) override;

private:
    Inject<Container> _instantiator;
};

/// Lit while the starter pack runs, with its countdown; a tap opens its window.
class StarterPackWidget final : public EventWidgetBase {
public:
    using EventWidgetBase::EventWidgetBase;

private:
    void OnAnyEventsChange() override;
    void OnClickEvent() override;
    Ref<OfferEventData> FindStarterPack() const;

    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
};

/// Binds the starter pack's widget for the main screen.
void InstallOfferScreens(Container& container);

} // namespace TansyBrook
