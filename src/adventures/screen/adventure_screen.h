// The window that lies over an adventure level for as long as it is loaded.
#pragma once

#include "binding/collection.h"
#include "binding/property.h"
#include "binding/variable_context.h"
#include "main_screen/main_screen.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class AdventureData;
class AdventureQuestData;
class AdventureQuestItem;
class AdventureQuestItemFactory;
class AdventureQuestsProcessor;
class CommandExecutor;
class IEventBars;
class ItemConverter;
class ItemsDropVisualizer;
class IWindowsService;
class ResourceBarComponent;
struct CompletedObjectiveData;

/// The resource bar, the adventure's event items, the ways to the quests, the items and home, the notes of new quests
/// and the badge of a quest that wants looking at.
class AdventureScreen final : public Window, public IMainScreen {
    DESCRIBED(AdventureScreen);

public:
    /// More notes than this make the oldest go before the next one comes.
    static constexpr int MaxQuestsNotificationsCount = 2;
    static constexpr double NewQuestNotificationDelay = 0.5;
    static constexpr double NewQuestNotificationDuration = 2.5;

    AdventureScreen() : Window("UI/Adventure/AdventureScreen") {}

    /// The list of open quests, or the note that there is none; a second press meanwhile does nothing.
    Task<> OnQuestsButtonClick();
    void OnItemsButtonClick();
    /// Leaves the adventure.
    void OnHomeButtonClick();
    /// The back key: asks whether to leave the adventure.
    void OnBackButtonClick();
    void Dispose() override;

    const Ref<ResourceBarComponent>& ResourceBar() const { return _resourceBar; }

    /// The running events' items of the adventure's placement.
    const Ref<VariableContext<Context>> EventBarVariableContext = New<VariableContext<Context>>();
    const Ref<Collection<AdventureQuestItem>> QuestNotifications = New<Collection<AdventureQuestItem>>();
    const Ref<Property<bool>> HasQuestNotificationProperty = New<Property<bool>>();
    /// The converter's own.
    Ref<Property<bool>> CanConvertProperty;
    /// The level's, whose drops the screen shows flying to their places.
    Ref<TansyBrook::ItemsDropVisualizer> ItemsDropVisualizer() const { return _itemsDropVisualizer.Get(); }
    // TODO(adventures/dynamite): DynamiteTool, the level's, by injection; the dynamite button binds it.

private:
    void Setup() override;
    void OnQuestStarted(Ref<AdventureQuestData> quest);
    void OnQuestCompleted(Ref<AdventureQuestData> quest);
    void OnObjectiveCompleted(CompletedObjectiveData objective);
    void AddQuestNotification(const Ref<AdventureQuestData>& quest);
    Task<> ShowQuestNotification(Ref<AdventureQuestItem> item);

    Inject<Container> _instantiator;
    Inject<AdventureQuestsProcessor> _quests;
    Inject<AdventureData> _adventure;
    Inject<CommandExecutor> _commands;
    Inject<AdventureQuestItemFactory> _questItems;
    Inject<IWindowsService> _windows;
    Inject<ItemConverter> _converter;
    Inject<IEventBars> _eventBars;
    Inject<TansyBrook::ItemsDropVisualizer> _itemsDropVisualizer;

    Ref<ResourceBarComponent> _resourceBar;
    bool _isQuestsButtonBusy = false;
};

/// Binds the level's makers of quest items, objective lines, hint pointers and hint screens.
void InstallAdventureScreenFactories(Container& level);
/// Makes the adventure screen, shows it and binds it in the level's container. Whoever tears the level down destroys
/// it.
Ref<AdventureScreen> ShowAdventureScreen(Container& level);

} // namespace TansyBrook
