/*
 * Moves the player from the main location into an adventure level and back. The load state guards
 * both ways: entering starts only from Unloaded, leaving only from Loaded. Entering covers the
 * view with a loading screen, runs a queue that swaps the scenes, and counts as done when that
 * screen has gone; a failure on the way is undone step by step. Leaving runs the opposite queue,
 * and if it throws, the state goes back to Loaded. The scene instance, the disable scope and the
 * flag for the unloaded main location are kept between calls, since undoing and leaving work from
 * them.
 */
#include "adventures/loading/adventure_loader.h"

#include <fmt/format.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/loading/loading_tasks.h"
#include "adventures/windows/adventure_loading_screen.h"
#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "camera/world_camera.h"
#include "catalogue/assets/scene_loader.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "core/queues/initialization_queue.h"
#include "defs/adventures/adventures_def.h"
#include "engine/game.h"
#include "main_screen/main_screen.h"
#include "main_screen/visibility/main_screen_disable_scope.h"
#include "model/adventures/adventures_data.h"
#include "rooms/world/location_tasks.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "services/toasts/native_toasts.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE_ENUM(AdventureLoadState, Unloaded, Loading, Loaded, Unloading);
DESCRIBE(AdventureLoader) {}

namespace {

constexpr std::string_view LoadFailedKey = "adventures.loading.failed";

// Gives an empty id for no adventure, and for one without a definition.
std::string IdOf(const Ref<AdventureData>& adventure) {
    return adventure && adventure->Def ? adventure->Def->Id : std::string();
}

} // namespace

void AdventureLoader::LoadAsync(std::string adventureId) {
    // Loading and Unloading refuse as well as Loaded, so two transitions never overlap; the
    // request is logged and dropped, not queued.
    if (LoadState() != AdventureLoadState::Unloaded) {
        Log::Trace(
            fmt::format("[AdventureLoader] '{}' is not entered: another adventure is loading or loaded.", adventureId));
        return;
    }
    Load(std::move(adventureId));
}

// The id is taken by value, so the coroutine keeps its own copy across its waits after the caller
// has returned.
Task<> AdventureLoader::Load(std::string adventureId) {
    // A catch block cannot contain co_await, so the flag carries the failure out to where the undo
    // can be awaited.
    bool failed = false;
    try {
        co_await EnterLevel(adventureId);
    } catch (const std::exception& error) {
        Log::Error(
            fmt::format("[AdventureLoader] The adventure '{}' could not be loaded: {}", adventureId, error.what()));
        failed = true;
    }
    if (failed)
        co_await UndoFailedLoad();
}

Task<> AdventureLoader::EnterLevel(std::string adventureId) {
    Game::Current().SetTargetFrameRate(AdventureFrameRate);
    SetLoadState(AdventureLoadState::Loading);
    OnAdventureLoadingStarted.Raise(adventureId);
    // Each entry gets a fresh source and task, which StartUnloading completes when the level is
    // left or the load fails.
    _unloadingStarted.emplace();
    _ifUnloadingStarted = _unloadingStarted->GetTask();

    const Ref<AdventureData> adventure = _adventureController->InitAdventure(adventureId);
    const Ref<AdventureLoadingScreen> screen = _windows->GetScreen<AdventureLoadingScreen>(adventure);
    _loadingScreen = screen;
    co_await screen->CreateActivateAndWaitWhileBecameVisible();
    // The loading screen is visible by now, so the other windows close behind it.
    CloseAllWindows();
    _mainScreenDisableScope = New<MainScreenDisableScope>(_windowManager.Get());

    const auto queue = _container->Create<InitializationQueue>(false);
    queue->Add<UnloadMainLocationTask>();
    queue->Add<UnloadSceneTask>(_sceneInstance);
    // Kept in a local as well as in the queue, because the loaded scene is read from its result
    // once the queue has run.
    const auto loadScene = _container->Create<LoadSceneTask>(IdOf(adventure));
    queue->Add(loadScene);
    _analytics->SendEvent<GameplayRegimeChangedEvent>(RegimeType::Adventure, RegimeChange::Started);
    // Set before the queue runs and not after it, so that a failure halfway still makes
    // UndoFailedLoad bring the main location back.
    _mainLocationUnloaded = true;
    co_await queue->RunAsync({}, ProgressCallback(screen, &AdventureLoadingScreen::HandleProgressChange));
    _sceneInstance = loadScene->Result();

    _worldCamera->SetActive(true);
    _worldCamera->SetDepthRenderActive(true);
    screen->SetIsReady(true);
    OnAdventureLoadingEnded.Raise(adventureId);
    // The state stays Loading until the player has left the loading screen, and UnloadAsync does
    // nothing before that. OnAdventureLoadingEnded is thus raised while the screen is still up,
    // AdventureStarted after it has gone.
    co_await screen->WhileActive();
    SetLoadState(AdventureLoadState::Loaded);
    _globalEvents->RaiseEvent(GlobalEventType::AdventureStarted, New<StringGlobalEventData>(adventureId));
}

Task<> AdventureLoader::UndoFailedLoad() {
    Game::Current().SetTargetFrameRate(MetaFrameRate);
    StartUnloading();
    // The level goes first, then the rooms come back behind the loading screen, which goes last.
    try {
        if (_sceneInstance && _sceneInstance->IsValid())
            co_await _container->Create<UnloadSceneTask>(_sceneInstance)->RunAsync({}, {});
        // Reads and clears the flag in one step. A failure before the queue was started, for
        // example in InitAdventure, finds it false, and the main location is not loaded a second
        // time.
        if (std::exchange(_mainLocationUnloaded, false))
            co_await _container->Create<LoadMainLocationTask>()->RunAsync({}, {});
    } catch (const std::exception& error) {
        // An error while undoing is only logged, so the steps below still run and the player is
        // not left behind the loading screen.
        Log::Exception(error);
    }
    if (const Ref<MainScreenDisableScope> scope = std::exchange(_mainScreenDisableScope, nullptr))
        scope->Dispose();
    _worldCamera->SetDepthRenderActive(false);
    if (const Ref<AdventureLoadingScreen> screen = _loadingScreen)
        screen->Destroy();
    _toasts->ShowLongToast(_localization->Localize(LoadFailedKey));
    // Comes last: until here the state is still Loading, so LoadAsync turns away a new entry while
    // the undo is running.
    SetLoadState(AdventureLoadState::Unloaded);
}

Task<> AdventureLoader::UnloadAsync() {
    // A second call during an unload also ends here at once; it does not wait for the first to
    // finish.
    if (LoadState() != AdventureLoadState::Loaded) {
        Log::Trace("[AdventureLoader] Nothing to leave: no adventure is loaded.");
        co_return;
    }
    try {
        co_await Unload();
    } catch (const std::exception& error) {
        // The level stays, and with it its frame rate; the player is back in it.
        Game::Current().SetTargetFrameRate(AdventureFrameRate);
        if (const Ref<AdventureLoadingScreen> screen = _loadingScreen)
            screen->Destroy();
        SetLoadState(AdventureLoadState::Loaded);
        Log::Exception(error);
        // Passed on so that whoever awaits the unload learns that the level is still there.
        throw;
    }
}

Task<> AdventureLoader::Unload() {
    Game::Current().SetTargetFrameRate(MetaFrameRate);
    SetLoadState(AdventureLoadState::Unloading);
    StartUnloading();

    // The adventure and its id are read before the queue runs, because one of its steps may
    // release the adventure while the ended event after it still needs the id.
    const Ref<AdventureData> adventure = _adventuresData->CurrentAdventure();
    const std::string adventureId = IdOf(adventure);
    const Ref<AdventureLoadingScreen> screen = _windows->GetScreen<AdventureLoadingScreen>(adventure);
    _loadingScreen = screen;

    const auto queue = _container->Create<InitializationQueue>(false);
    // The queue's first step waits until the screen is visible, so the level is released and
    // unloaded out of sight.
    queue->Add(this, [screen] { return screen->CreateActivateAndWaitWhileBecameVisible(); }, "Show loading screen");
    queue->Add(this, [this] { _adventureController->ReleaseAdventureIfNeeded(); }, "Releasing adventure if needed");
    queue->Add(
        this,
        [this, adventureId] {
            _globalEvents->RaiseEvent(GlobalEventType::AdventureEnded, New<StringGlobalEventData>(adventureId));
        },
        "Raise AdventureEnded event.");
    queue->Add<UnloadSceneTask>(_sceneInstance);
    queue->Add<LoadMainLocationTask>();
    _analytics->SendEvent<GameplayRegimeChangedEvent>(RegimeType::Adventure, RegimeChange::Ended);
    co_await queue->RunAsync({}, ProgressCallback(screen, &AdventureLoadingScreen::HandleProgressChange));
    // Cleared only once the queue has run to its end; if a step throws, the flag still says that
    // the main location is unloaded.
    _mainLocationUnloaded = false;

    // The exchange empties the field, so the scope is disposed once and the next entry starts
    // without one.
    if (const Ref<MainScreenDisableScope> scope = std::exchange(_mainScreenDisableScope, nullptr))
        scope->Dispose();
    _worldCamera->SetDepthRenderActive(false);
    screen->Destroy();
    SetLoadState(AdventureLoadState::Unloaded);
}

void AdventureLoader::CloseAllWindows() {
    for (const Ref<Window>& window : _windowManager->GetOpenedWindows()) {
        // The loading screen is already open when this is called, so it has to be spared along
        // with the main screen.
        if (!window.Is<MainScreen>() && !window.Is<AdventureLoadingScreen>())
            window->Destroy();
    }
}

void AdventureLoader::StartUnloading() {
    // The source is moved out before it is completed, so code that runs on completion finds the
    // field empty, and a second call has nothing to complete.
    if (const std::optional<TaskSource<>> started = std::exchange(_unloadingStarted, std::nullopt))
        started->SetResult();
    _ifUnloadingStarted.reset();
}

} // namespace TansyBrook
