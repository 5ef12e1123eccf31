/*
 * Loads one look at a time and plays its transitions, settling overlapping requests by
 * cancellation. SetViewAsync replaces the look and keeps its load in _viewLoading, which a state
 * request waits for before it touches the view. _latestLook marks outdated loads and
 * _latestRequest outdated transitions; a hide that was not overtaken releases the view.
 */
#include "launch/loading_screen.h"

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

std::string TemplateOf(LoadingScreenType type) {
    if (type == LoadingScreenType::None)
        throw std::invalid_argument("The loading screen has no look called None");
    return type == LoadingScreenType::Curtains ? "UI/CurtainsLoadingScreen" : "UI/FadeLoadingScreen";
}

} // namespace

DESCRIBE_ENUM(LoadingScreenType, None, Curtains, Fade);
DESCRIBE_ENUM(LoadingScreenState, Hidden, Visible);

Task<> LoadingScreen::SetViewAsync(LoadingScreenType type) {
    if (type != _type) {
        // Cancelling stops a hide still under way from releasing the new look when it ends.
        // ReleaseView sets _type to None, so the new type is stored after it.
        _latestRequest.Cancel();
        ReleaseView();
        _type = type;
        _viewLoading = LoadView(type, _latestLook.Restart());
    }
    return _viewLoading;
}

Task<> LoadingScreen::LoadView(LoadingScreenType type, CancellationToken superseded) {
    const Finally forgetFailedLook([&] {
        // After a failed load the type is forgotten, so that asking for the same look tries again.
        // A superseded load leaves _type to its successor.
        if (!superseded.IsCancelled() && !_view)
            _type = LoadingScreenType::None;
    });
    const Ref<SceneObject> view =
        co_await _windowManager->CreateWindowAsync(TemplateOf(type), Window::AssetLocationType::Unknown);
    if (superseded.IsCancelled()) {
        _windowManager->ReleaseWindow(view);
        co_return;
    }
    _view = view;
    _mainScreenDependencies->OnMainScreenElementDependencyActivityChanged(view, true);
    // The new view has to catch up here, because a later request for Visible would equal _state
    // and do nothing.
    if (_state == LoadingScreenState::Visible) // It replaces a look that was covering the scene.
        co_await view->GetComponent<ILoadingScreenView>()->SetStateAsync(_state);
}

void LoadingScreen::ReleaseView() {
    _type = LoadingScreenType::None;
    if (const Ref<SceneObject> view = std::exchange(_view, nullptr)) {
        _mainScreenDependencies->OnMainScreenElementDependencyActivityChanged(view, false);
        _windowManager->ReleaseWindow(view);
    }
}

Task<> LoadingScreen::SetStateAsync(LoadingScreenState state) {
    try {
        if (_type == LoadingScreenType::None)
            throw std::logic_error("Loading view type not setted up.");
        co_await SetStateSafeAsync(state);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> LoadingScreen::SetStateSafeAsync(LoadingScreenState state) {
    // A newer look may replace _viewLoading during the wait, so the loop goes on until the current
    // load is done.
    while (!_viewLoading.IsCompleted())
        co_await Task<>(_viewLoading);
    if (!_view || state == _state)
        co_return;
    _state = state;
    const CancellationToken overtaken = _latestRequest.Restart();
    co_await WasCancelled(_view->GetComponent<ILoadingScreenView>()->SetStateAsync(state));
    // If Visible is asked for while the hide still plays, the token is cancelled and the view
    // stays.
    if (state == LoadingScreenState::Hidden && !overtaken.IsCancelled())
        ReleaseView();
}

Task<> LoadingScreen::SetViewState(LoadingScreenType type, LoadingScreenState state) {
    co_await SetViewAsync(type);
    co_await SetStateAsync(state);
}

void InstallLaunch(Container& container) {
    container.Bind<LoadingScreen>();
}

} // namespace TansyBrook
