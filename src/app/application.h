#pragma once

#include <initializer_list>

#include "core/queues/initialization_queue.h"
#include "engine/assets/asset_handle.h"
#include "engine/scene/component.h"
#include "runtime/types/container.h"
#include "runtime/values/guid.h"
#include "ui/visibility/elements_controller.h"

namespace Engine {
class SpriteAtlas;
class TextAsset;
} // namespace Engine

namespace TansyBrook {

class AbTestsData;
class AutoOfferPopupController;
class AutoSaver;
class CheatWindow;
class DayData;
class DecorController;
class CommandExecutor;
class GdprController;
class HeroesController;
class HistoryWindowManager;
class IAnalyticsService;
class IFunnelAnalyticsService;
class IGameStateController;
class IGlobalEventsService;
class IHappyHoursController;
class ILocalizationLoader;
class IMapPinsController;
class InAppsController;
class ISessionWatcher;
class ITimeScalePause;
class IWindowVisibilityTracker;
class IWindowsService;
class LaunchScreen;
class LobbyController;
class MainScreenElementVisibilityResolver;
class PausedNotice;
class PlayerController;
class IQuestPlayer;
class IScenariosController;
class QuestData;
class QuestsController;
class QuestsData;
class SceneVisibilityManager;
class SlotsController;
class StartTrace;
class TutorialController;
class WindowBackgroundResolver;
class WindowManager;
class WorldView;
struct FunnelEventKey;

/// The game's conductor: it starts the game up, and afterwards answers game events with queues of steps
/// (docs/startup.md). The tables of steps are in start_up_queues.cpp and event_queues.cpp, and what runs them in
/// event_hooks.cpp.
class Application final : public Component {
public:
    using Queue = Ref<InitializationQueue>;

    // The tables of steps; each call builds its queue anew. start_up_queues.cpp:
    Queue CreateLoadingQueue();
    Queue CreatePrepareQueue();

    // event_queues.cpp:
    Queue CreateStartWindowsQueue();
    Queue CreatePlayCoreQueue();
    Queue CreateStartCoreQueue();
    Queue CreateEndCoreQueue();
    Queue CreateQuitCoreQueue();
    Queue CreateQuitCoreWindowsQueue();
    Queue CreateQuitQuestQueue();
    Queue CreateQuestEndedQueue();
    Queue CreateTutorialsFinishedQueue();
    Queue CreateCancelConsentQueue();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnQuit();
    Task<> Initialize();
    void ReportStart();
    static void ConfigureGraphics();
    Task<> RestoreLanguage();
    void RegisterWindowResolvers();
    void ShowLaunchScreen();
    void ReadAheadLoading();
    void FollowLoading(const Queue& loading);
    void ReportLoadingStep(const std::string& name);
    /// No window was shown or hidden since the queue's "Save Windows Visibility Mark".
    bool IsWindowsVisibilityMarkSame();
    /// The application's own scenarios controller, made on first use.
    Ref<IScenariosController> StoryScenarios();
    bool IsNoQuestPlaying();
    bool IsNoTutorialPlaying();
    bool IsNoTutorialNorQuestPlaying();

    /// Ends a part of the start when `--trace-start` asked for its times.
    void TracePart(std::string name);

    /// Reports steps of the onboarding funnel that come before the main screen.
    void Funnel(std::initializer_list<FunnelEventKey> steps) const;

    // event_hooks.cpp
    void SubscribeToGameEvents();
    void SubscribeToLobby();
    void SubscribeToQuestPlayer();
    void OnCancelConsent();
    void OnQuestStarted(const Ref<QuestData>& quest);
    /// Raises "quest-day_changed" for the current day now, and for each day after it.
    void FollowCurrentDay();
    void RaiseDayChanged(const Ref<DayData>& day);

    Queue NewQueue(std::string name) const { return _container->Create<InitializationQueue>(false, std::move(name)); }
    void Raise(std::string_view globalEvent) const;
    Inject<Container> _container;
    Weak<CheatWindow> _gestureCheatWindow;
    // Lazy, so that each service is made when the step that first needs it runs, as the start-up's order asks.
    Inject<IGlobalEventsService> _globalEvents;
    LazyInject<IAnalyticsService> _analytics;
    LazyInject<AbTestsData> _abTests;
    LazyInject<IFunnelAnalyticsService> _funnels;
    LazyInject<ISessionWatcher> _sessionWatcher;
    LazyInject<ITimeScalePause> _timeScalePause;
    LazyInject<PausedNotice> _pausedNotice;
    LazyInject<WindowManager> _windowManager;
    LazyInject<MainScreenElementVisibilityResolver> _mainScreenVisibility;
    LazyInject<HistoryWindowManager> _history;
    LazyInject<WindowBackgroundResolver> _windowBackground;
    LazyInject<IWindowVisibilityTracker> _windowVisibility;
    LazyInject<IWindowsService> _windows;
    LazyInject<GdprController> _gdpr;
    LazyInject<LobbyController> _lobby;
    LazyInject<PlayerController> _player;
    LazyInject<ILocalizationLoader> _localizationLoader;
    LazyInject<IGameStateController> _gameState;
    LazyInject<AutoSaver> _autoSaver;
    LazyInject<CommandExecutor> _commands;
    LazyInject<SlotsController> _slots;
    LazyInject<DecorController> _decors;
    LazyInject<WorldView> _worldView;
    LazyInject<HeroesController> _heroes;
    LazyInject<IMapPinsController> _mapPins;
    LazyInject<QuestsController> _questsController;
    LazyInject<QuestsData> _quests;
    LazyInject<InAppsController> _inApps;
    LazyInject<IQuestPlayer> _questPlayer;
    LazyInject<TutorialController> _tutorials;
    LazyInject<IHappyHoursController> _happyHours;
    LazyInject<AutoOfferPopupController> _autoOfferPopups;
    LazyInject<SceneVisibilityManager> _sceneVisibility;
    OptionalInject<StartTrace> _startTrace;
    /// The application's own, for the steps that play the story's scenarios.
    Ref<IScenariosController> _scenarios;
    /// Hides the main screen's elements while the quest player plays.
    ChangeVisibilityScope _questElements;
    Task<> _timeSync;
    /// What the Loading queue's later steps read, read ahead while the first frames are drawn and held until the start
    /// is done, so that each of those steps finds its files loaded instead of waiting a frame for them.
    std::vector<AssetHandle<TextAsset>> _textsReadAhead;
    AssetHandle<SpriteAtlas> _bankAtlasReadAhead;
    Weak<LaunchScreen> _launchScreen;
    Queue _playCore;
    Queue _startCore;
    Queue _endCore;
    Queue _quitCore;
    Queue _quitQuest;
    Queue _questEnded;
    Queue _tutorialsFinished;
    /// Only while it runs.
    Queue _cancelConsentQueue;
    /// Taken at the head of a queue of windows, so that a later step can tell whether any was shown.
    Guid _windowsVisibilityMark;
    int _currentTaskIndex = -1;
};

} // namespace TansyBrook
