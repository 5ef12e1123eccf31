#pragma once

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "ui/visibility/elements_controller.h"

namespace TansyBrook {

class BundlesLoader;
class HistoryWindowManager;
class IAnalyticsService;
class IHeroesController;
class IMapPinsController;
class ICoreGameplayController;
class IEffectsService;
class IMainLocation;
class LevelData;
class LoadingScreen;
class WindowManager;
struct RuntimeCoreDef;

/// An event whose handlers return tasks: all are started, in order, and then awaited together.
class AsyncEvent {
public:
    template <class Owner, class Handler>
    void Subscribe(const Owner& owner, Handler handler) {
        _event.Subscribe(owner, [start = Callback<Task<>()>(owner, handler)](std::vector<Task<>>* tasks) {
            tasks->push_back(start());
        });
    }
    void UnsubscribeAll(const Ref<Object>& owner) { _event.UnsubscribeAll(owner); }
    Task<> Raise() const;

private:
    Event<std::vector<Task<>>*> _event;
};

/// Changes the scene between the meta game and a picture, behind the curtain. Loading and unloading are for
/// LobbyController to call.
class ICoreGameplayLoader : public virtual Object {
public:
    /// `onCompleteAsync` is awaited before the curtain lifts. After a failure, which is logged, the meta game is back.
    virtual Task<> LoadGameAsync(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef,
                                 Callback<Task<>()> onCompleteAsync = {}) = 0;
    virtual Task<> UnloadGameAsync(Callback<void()> onComplete = {}) = 0;
    /// Sets the running picture up afresh, and raises none of the events.
    virtual Task<> ReloadGameAsync(Ref<RuntimeCoreDef> runtimeCoreDef) = 0;

    /// For work that is done behind the curtain, between the picture and the meta game.
    AsyncEvent GameUnloadedEvent;
    Event<Ref<LevelData>> OnCoreLoadingStart;
    Event<Ref<LevelData>> OnCoreLoadingEnd;
    Event<Ref<LevelData>> OnCoreUnloadingStart;
    Event<Ref<LevelData>> OnCoreUnloadingEnd;
};

class CoreGameplayLoader final : public ICoreGameplayLoader {
public:
    Task<> LoadGameAsync(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef,
                         Callback<Task<>()> onCompleteAsync) override;
    Task<> UnloadGameAsync(Callback<void()> onComplete) override;
    Task<> ReloadGameAsync(Ref<RuntimeCoreDef> runtimeCoreDef) override;

private:
    Task<> Load(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef, Callback<Task<>()> onCompleteAsync);
    Task<> CloseCurtain();
    Task<> RevealPicture();
    Task<> LeavePicture();
    Task<> RestoreMetaGame();
    Task<> RevealMetaGame();
    void SetMainScreenActive(bool active);

    Inject<WindowManager> _windowManager;
    Inject<HistoryWindowManager> _history;
    Inject<LoadingScreen> _loadingScreen;
    Inject<ICoreGameplayController> _gameplay;
    Inject<BundlesLoader> _bundles;
    Inject<IEffectsService> _effects;
    Inject<IAnalyticsService> _analytics;
    Inject<IMainLocation> _mainLocation;
    Inject<IMapPinsController> _mapPins;
    OptionalInject<IHeroesController> _heroes;
    ChangeVisibilityScope _mainScreenHidden;
};

} // namespace TansyBrook
