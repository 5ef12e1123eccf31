/*
 * Swaps the meta game and a picture behind the loading screen's curtain. Load puts the meta game
 * away and sets the picture up; UnloadGameAsync goes the other way, through LeavePicture,
 * RestoreMetaGame and RevealMetaGame. LoadGameAsync takes that same way back when Load fails.
 * RestoreMetaGame expects the curtain to be closed and RevealMetaGame lifts it, so work between
 * the two stays out of sight.
 */
#include "level/core_gameplay_loader.h"

#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "camera/effects/effects_service.h"
#include "catalogue/bundles/bundles_loader.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "launch/loading_screen.h"
#include "level/main_location.h"
#include "main_screen/main_screen.h"
#include "main_screen/map_pins.h"
#include "model/heroes/heroes_controller_interface.h"
#include "painting/effects/color_over_effect.h"
#include "painting/gameplay/core_gameplay.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

constexpr float InitialFocusDelay = 1;

} // namespace

Task<> AsyncEvent::Raise() const {
    // The handlers put their started tasks into this vector while the event is raised, so it is
    // complete before WhenAll takes it over.
    std::vector<Task<>> tasks;
    _event.Raise(&tasks);
    return WhenAll(std::move(tasks));
}

Task<> CoreGameplayLoader::LoadGameAsync(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef,
                                         Callback<Task<>()> onCompleteAsync) {
    std::exception_ptr failure;
    try {
        co_return co_await Load(coloring, runtimeCoreDef, onCompleteAsync);
    } catch (const std::exception& error) {
        Log::Exception(error);
        // C++ forbids co_await inside a catch handler, so the exception is kept here, the meta
        // game is brought back below, and the caller gets the exception last.
        failure = std::current_exception();
    }
    co_await LeavePicture();
    co_await RestoreMetaGame();
    co_await RevealMetaGame();
    std::rethrow_exception(failure);
}

Task<> CoreGameplayLoader::Load(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef,
                                Callback<Task<>()> onCompleteAsync) {
    OnCoreLoadingStart.Raise(coloring);
    co_await CloseCurtain();
    _history->DestroyHistory();
    if (_heroes)
        _heroes->SetAIActivity(false);
    _mapPins->Disable();
    co_await _mainLocation->UnloadAsync();
    _analytics->SendEvent<GameplayRegimeChangedEvent>(RegimeType::Core, RegimeChange::Started);
    if (_gameplay->IsActive())
        co_await _gameplay->DisposeAsync();
    co_await _bundles->LoadRequired(true)->Load();
    co_await _effects->PreheatAsync(ColorOverEffect::EffectKey, 1);
    OnCoreLoadingEnd.Raise(coloring);

    co_await _gameplay->InitializeAsync(coloring, runtimeCoreDef);
    SetMainScreenActive(false);
    try {
        co_await onCompleteAsync();
    } catch (const std::exception& error) {
        // A failure of the caller's step is only logged, so the picture is still revealed.
        Log::Exception(error);
    }
    co_await RevealPicture();
}

Task<> CoreGameplayLoader::UnloadGameAsync(Callback<void()> onComplete) {
    // Read before LeavePicture disposes of the gameplay, because the closing event needs it as
    // well.
    const Ref<LevelData> coloring = _gameplay->Coloring();
    OnCoreUnloadingStart.Raise(coloring);
    co_await LeavePicture();
    co_await _bundles->LoadRequired(true)->Load();
    // Waits for the subscribers' tasks, so the meta game is not restored until their work, such as
    // destroying the complete screen, has ended.
    co_await GameUnloadedEvent.Raise();
    co_await RestoreMetaGame();
    OnCoreUnloadingEnd.Raise(coloring);
    co_await RevealMetaGame();
    onComplete();
}

Task<> CoreGameplayLoader::ReloadGameAsync(Ref<RuntimeCoreDef> runtimeCoreDef) {
    try {
        const Ref<LevelData> coloring = _gameplay->Coloring();
        co_await CloseCurtain();
        co_await _gameplay->DisposeAsync();
        _history->DestroyHistory();
        co_await _gameplay->InitializeAsync(coloring, runtimeCoreDef);
        co_await RevealPicture();
    } catch (const std::exception& error) {
        Log::Exception(error);
        throw;
    }
}

Task<> CoreGameplayLoader::CloseCurtain() {
    return _loadingScreen->SetViewState(LoadingScreenType::Curtains, LoadingScreenState::Visible);
}

Task<> CoreGameplayLoader::RevealPicture() {
    // Lifting the curtain and the first focus run side by side; the picture's interface is shown
    // only after both.
    co_await WhenAll({_loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden),
                      _gameplay->DoInitialFocusAsync(InitialFocusDelay)});
    co_await _gameplay->SetUIVisible(true);
}

Task<> CoreGameplayLoader::LeavePicture() {
    _analytics->SendEvent<GameplayRegimeChangedEvent>(RegimeType::Core, RegimeChange::Ended);
    co_await CloseCurtain();
    // Loading can fail before the picture is initialized, and then there is nothing to dispose of.
    if (_gameplay->IsActive())
        co_await _gameplay->DisposeAsync();
}

Task<> CoreGameplayLoader::RestoreMetaGame() {
    co_await _mainLocation->LoadAsync();
    SetMainScreenActive(true);
    _mainLocation->ShakeCamera();
    _mapPins->Enable();
}

Task<> CoreGameplayLoader::RevealMetaGame() {
    co_await _loadingScreen->SetStateAsync(LoadingScreenState::Hidden);
    if (_heroes)
        _heroes->SetAIActivity(true);
}

void CoreGameplayLoader::SetMainScreenActive(bool active) {
    const Ref<MainScreen> screen = _windowManager->GetWindow<MainScreen>();
    if (!screen)
        return;
    screen->Node()->SetActive(active);
    // The scope is a member because the hiding must outlast this call; the empty scope assigned on
    // activation takes its place.
    _mainScreenHidden =
        active ? ChangeVisibilityScope()
               : ChangeVisibilityScope(MainScreenElementType::None, MainScreenElementType::All, screen->Elements());
}

} // namespace TansyBrook
