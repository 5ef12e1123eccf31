// The main screen's way in to the running adventure event.
#pragma once

#include "binding/variable_context.h"
#include "main_screen/widgets/event_widget_base.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class AdventureController;
class AdventureEventData;
class AdventuresData;
class CommandExecutor;
class IWindowsService;
class ResourceData;
class ResourcesData;

/// Lit while an adventure event runs, with its countdown, or with its end once the time ran out and the event went on.
/// A tap makes the event's adventure current and opens the event's start window, or its end window once it ended.
class AdventuresWidget final : public EventWidgetBase {
    DESCRIBED(AdventuresWidget);

public:
    using EventWidgetBase::EventWidgetBase;

    bool IsEnded() const { return IsEndedProperty->GetValue(); }
    void Dispose() override;

    /// The player's adventure energy.
    const Ref<VariableContext<ResourceData>> EnergyVariableContext = New<VariableContext<ResourceData>>();
    /// The event's time ran out and it waits for the player to end it.
    const Ref<Property<bool>> IsEndedProperty = New<Property<bool>>();
    /// The picture of the event's adventure; empty while no event runs.
    const Ref<Property<std::string>> IconProperty = New<Property<std::string>>();

private:
    void Setup() override;
    void OnAnyEventsChange() override;
    void OnClickEvent() override;
    void Follow(const Ref<AdventureEventData>& eventData);
    void OnEndTimeChanged();
    Task<> OpenWindow(Ref<AdventureEventData> eventData);

    Inject<AdventureController> _adventures;
    Inject<AdventuresData> _adventuresData;
    Inject<CommandExecutor> _commands;
    Inject<IWindowsService> _windows;
    Inject<ResourcesData> _resources;
    Ref<AdventureEventData> _current;
    bool _isOpening = false;
};

} // namespace TansyBrook
