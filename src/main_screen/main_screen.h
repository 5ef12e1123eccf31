#pragma once

#include "binding/collection.h"
#include "binding/variable_context.h"
#include "engine/scene/scene_object.h"
#include "ui/visibility/elements_controller.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class GameDef;
class IWindowsService;
class IAdventureLevelPresence;
class IDashboardWindows;
class IMainScreenLevels;
class IMallWindows;
class LevelItem;
class LevelItemFactory;
class LobbyData;
class QuestsData;
class ResourceBarComponent;
class WidgetBase;

/// Marks the window that lies under all others: the main screen, or an adventure's.
class IMainScreen : public virtual Object {};

/// A short-lived note about a quest.
class QuestNotificationItem final : public Context {
public:
    QuestNotificationItem(std::string icon, std::string name) : Icon(std::move(icon)), Name(std::move(name)) {}

    /// The keys of a sprite and of a text.
    std::string Icon;
    std::string Name;
};

/// The window under all others of the meta game (docs/main_screen.md).
class MainScreen final : public Window, public IMainScreen {
    DESCRIBED(MainScreen);

public:
    using PlayHandler = Callback<Task<>()>;

    /// Adds to what the play button of any main screen does.
    static void SubscribeOnPlayClicked(PlayHandler handler);
    /// Removes those handlers.
    static void Reset();

    MainScreen() : Window("UI/MainScreen/MainScreen") {}

    const Ref<ElementsController>& Elements() const { return _elements; }
    const Ref<ResourceBarComponent>& ResourceBar() const { return _resourceBar; }

    /// Takes the place of the play handlers until it has once succeeded. Throws for an empty callback.
    void OverridePlayOnce(PlayHandler callback);
    Task<> AddQuestNotification(Ref<QuestNotificationItem> notification);

    /// Ignored while an earlier press is being handled. From an adventure, which the stars' explanation reaches here
    /// from, it first goes back to the cottage, where a picture ends.
    Task<> OnPlayButtonClick();
    void OnContinueButtonClick();
    /// Clears the quest notes away and opens the dashboard; a failure is logged. Ignored while a prehistory is due.
    Task<> OnQuestsButtonClick();
    /// The same for the stars' explanations, which an adventure's counter opens too: from an adventure it first goes
    /// back to the cottage, as the adventure's home button does, since the story's stages play there.
    Task<> OpenStory();
    void OnQuitButtonClick();

    void Dispose() override;

    /// The Mall's button.
    const Ref<VariableContext<Context>> MallWidgetVariableContext = New<VariableContext<Context>>();
    const Ref<Collection<QuestNotificationItem>> QuestNotifications = New<Collection<QuestNotificationItem>>();
    const Ref<Collection<WidgetBase>> LeftWidgets = New<Collection<WidgetBase>>();
    const Ref<Collection<WidgetBase>> RightWidgets = New<Collection<WidgetBase>>();
    // For templates to bind to; no definition fills them.
    const Ref<Collection<WidgetBase>> LeftTopWidgets = New<Collection<WidgetBase>>();
    const Ref<Collection<WidgetBase>> RightTopWidgets = New<Collection<WidgetBase>>();
    /// The tile of the picture that was played last, and whether that is unfinished.
    const Ref<VariableContext<LevelItem>> CurrentLevelVariableContext = New<VariableContext<LevelItem>>();
    const Ref<Property<bool>> CanContinueProperty = New<Property<bool>>();

private:
    void Setup() override;
    void UpdateCurrentLevel();
    void SetCurrentLevel(const Ref<LevelItem>& tile);
    void OnCurrentLevelClick(Ref<LevelItem> tile);
    Task<> OpenDashboard(bool leaveAdventure);
    Task<> Play();
    bool InAdventure() const;

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<IWindowsService> _windows;
    Inject<GameDef> _gameDef;
    Inject<LobbyData> _lobby;
    Inject<QuestsData> _quests;
    Inject<LevelItemFactory> _tiles;
    Inject<IMainScreenLevels> _levels;
    Inject<IDashboardWindows> _dashboard;
    Inject<IMallWindows> _mall;
    OptionalInject<IAdventureLevelPresence> _adventures;

    Ref<ElementsController> _elements;
    Ref<ResourceBarComponent> _resourceBar;
    PlayHandler _playOverride;
    bool _isHandlingPlay = false;
    bool _isOpeningStory = false;
};

/// Binds the listener, the resolver and the source of the main screen's elements; start-up hands the resolver to the
/// window manager.
void InstallMainScreen(Container& container);

} // namespace TansyBrook
