#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class IMainScreenElementDependencyResolver;
class WindowManager;

enum class LoadingScreenType { None, Curtains, Fade };
enum class LoadingScreenState { Hidden = 0, Visible = 2 };

/// On the root of a look's template.
class ILoadingScreenView : public virtual Object {
public:
    /// Ends when the transition has played, or has been overtaken.
    virtual Task<> SetStateAsync(LoadingScreenState state) = 0;
};

/// The one cover that hides the scene while the game changes mode. Choose a look, then show it; hiding unloads the
/// look again. When requests overlap, the newest decides.
class LoadingScreen final : public virtual Object {
public:
    /// The last state asked for.
    LoadingScreenState State() const { return _state; }

    /// Fails when the look's template cannot be loaded.
    Task<> SetViewAsync(LoadingScreenType type);
    /// Never fails: a missing look, like any other error, is logged.
    Task<> SetStateAsync(LoadingScreenState state);
    /// Does nothing without a look, and lets the view's errors through.
    Task<> SetStateSafeAsync(LoadingScreenState state);
    void SetState(LoadingScreenState state) { SetStateAsync(state); }
    Task<> SetViewState(LoadingScreenType type, LoadingScreenState state);

private:
    Task<> LoadView(LoadingScreenType type, CancellationToken superseded);
    void ReleaseView();

    Inject<WindowManager> _windowManager;
    Inject<IMainScreenElementDependencyResolver> _mainScreenDependencies;
    LoadingScreenType _type = LoadingScreenType::None;
    LoadingScreenState _state = LoadingScreenState::Hidden;
    Weak<SceneObject> _view;
    Task<> _viewLoading;
    CancellationSource _latestLook;
    CancellationSource _latestRequest;
};

/// The step that lifts the cover, if it is there.
class FadeOutTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any, ProgressCallback) override {
        return _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
    }

private:
    Inject<LoadingScreen> _loadingScreen;
};

/// Binds the cover for changes of mode.
void InstallLaunch(Container& container);

} // namespace TansyBrook
