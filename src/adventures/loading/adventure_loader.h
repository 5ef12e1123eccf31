// The one way into an adventure's level and out of it again.
#pragma once

#include <optional>
#include <string>

#include "binding/property.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureController;
class AdventureLoadingScreen;
class AdventuresData;
class IAnalyticsService;
class IGlobalEventsService;
class ILocalizationService;
class INativeToasts;
class IWindowsService;
class MainScreenDisableScope;
class WindowManager;
class WorldCamera;
struct SceneInstance;

enum class AdventureLoadState { Unloaded, Loading, Loaded, Unloading };

/// Replaces the main location with an adventure's level scene behind the adventure's loading screen, and brings it
/// back. The frame rate is 30 from the start of a load to the start of the next unload, and 60 otherwise.
class AdventureLoader final : public virtual Object {
public:
    /// The frame rates of the world with and without an adventure.
    static constexpr int AdventureFrameRate = 30;
    static constexpr int MetaFrameRate = 60;

    /// Starts entering the adventure and returns at once; the level shows once the player has dismissed the ready
    /// loading screen. Only from Unloaded: a tap while a load or an unload runs does nothing. A level that cannot be
    /// loaded is logged, everything the load began is undone, and the player is told so on the main screen.
    void LoadAsync(std::string adventureId);
    /// Leaves the loaded adventure; the task ends once the main location is back, or fails with the failed step's
    /// error, the level still loaded. Only from Loaded: otherwise it does nothing.
    Task<> UnloadAsync();

    AdventureLoadState LoadState() const { return LoadStateProperty->GetValue(); }
    void SetLoadState(AdventureLoadState state) { LoadStateProperty->SetValue(state); }
    /// Pending from the start of a load and completed when the next unload starts; none in between.
    const std::optional<Task<>>& IfUnloadingStarted() const { return _ifUnloadingStarted; }
    /// The level scene of the last load that got so far; not cleared by the unload.
    const Ref<SceneInstance>& LoadedScene() const { return _sceneInstance; }

    const Ref<Property<AdventureLoadState>> LoadStateProperty = New<Property<AdventureLoadState>>();
    /// Both with the adventure's id.
    Event<std::string> OnAdventureLoadingStarted;
    Event<std::string> OnAdventureLoadingEnded;

private:
    Task<> Load(std::string adventureId);
    Task<> EnterLevel(std::string adventureId);
    Task<> Unload();
    Task<> UndoFailedLoad();
    void CloseAllWindows();
    void StartUnloading();

    // The loader is made with the application; what it uses is looked up at the first load, so that it brings no
    // windows, toasts or world camera into being before a level is entered.
    LazyInject<AdventureController> _adventureController;
    LazyInject<AdventuresData> _adventuresData;
    LazyInject<IWindowsService> _windows;
    LazyInject<WindowManager> _windowManager;
    LazyInject<Container> _container;
    LazyInject<WorldCamera> _worldCamera;
    LazyInject<IGlobalEventsService> _globalEvents;
    LazyInject<IAnalyticsService> _analytics;
    LazyInject<INativeToasts> _toasts;
    LazyInject<ILocalizationService> _localization;

    Ref<SceneInstance> _sceneInstance;
    Ref<MainScreenDisableScope> _mainScreenDisableScope;
    Weak<AdventureLoadingScreen> _loadingScreen;
    std::optional<TaskSource<>> _unloadingStarted;
    std::optional<Task<>> _ifUnloadingStarted;
    /// Set once the load has put the main location away, so that a failure brings it back.
    bool _mainLocationUnloaded = false;
};

} // namespace TansyBrook
