/*
 * Makes and releases template instances for windows and keeps the list of open ones. Windows
 * report their visibility state here; a report that opens or closes a window changes its slot and
 * is passed to the registered resolvers, such as the history and the background. Each such change,
 * and each change of a window's fullscreen flag, also marks a check that LateUpdate carries out
 * later.
 */
#include "ui/windows/window_manager.h"

#include <algorithm>

#include "catalogue/assets/addressables_utils.h"
#include "core/service_locator.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Built-in templates are at hand; any other may first have to come from a bundle.
AssetHandle<Template> StartLoading(const std::string& path, Window::AssetLocationType location) {
    // An unknown path fails here, before any loading starts; from CreateWindowAsync the exception
    // reaches whoever awaits the task.
    if (!Assets::Current().Exists<Template>(path))
        throw std::invalid_argument("Resource " + path + " not found");
    const AssetHandle<Template> handle = Assets::Current().LoadAsync<Template>(path);
    if (location != Window::AssetLocationType::Resources)
        AddressablesUtils::CheckCacheMiss(handle, path);
    return handle;
}

void Center(SceneObject& instance) {
    instance.SetLocalPosition(Vector3(0));
    instance.SetLocalEulerAngles(Vector3(0));
}

} // namespace

DESCRIBE(WindowManager, Component) {
    FIELD_AS("Parent", _parent);
    FIELD_AS("UiCamera", _uiCamera);
}

// The resolver hears only of later changes; windows already open are not reported to it.
void WindowManager::AddResolver(const Ref<IWindowResolver>& resolver) {
    _resolvers.push_back(resolver);
    resolver->OnRegister(this);
}

void WindowManager::RemoveResolver(const Ref<IWindowResolver>& resolver) {
    if (const auto first = std::ranges::find(_resolvers, resolver); first != _resolvers.end())
        _resolvers.erase(first);
}

Ref<SceneObject> WindowManager::CreateWindow(const std::string& path, Window::AssetLocationType location) {
    // Blocks until the template is loaded, unlike CreateWindowAsync.
    Ref<SceneObject> instance = StartLoading(path, location).WaitForCompletion()->Instantiate(_parent);
    Center(*instance);
    return instance;
}

Task<Ref<SceneObject>> WindowManager::CreateWindowAsync(std::string path, Window::AssetLocationType location) {
    const Ref<Template> loaded = co_await StartLoading(path, location).GetTask();
    // Made inactive so that nothing shows before the window is activated; for CreateWindow, the
    // window's Setup switches the node off itself.
    Ref<SceneObject> instance = loaded->InstantiateInactive(_parent);
    Center(*instance);
    co_return instance;
}

void WindowManager::ReleaseWindow(const Ref<SceneObject>& window) {
    if (!window)
        throw std::invalid_argument("window");
    window->Destroy();
}

// Hidden closes the window and Hiding changes nothing, so a window stays open until its hide has
// finished. Any other state opens it, unless a window of exactly the same class is open; this also
// keeps Visible after Showing from entering it twice.
void WindowManager::NotifyWindowVisibilityChanged(const Ref<Window>& window, VisibilityState state) {
    const Window& reporter = *window;
    if (state == VisibilityState::Hidden)
        Close(window);
    else if (state != VisibilityState::Hiding && !HasOpenWindowOf(typeid(reporter)))
        Open(window);
}

void WindowManager::Open(const Ref<Window>& window) {
    if (_emptySlots.empty()) {
        _openedWindows.push_back(window);
    } else {
        // A freed slot is used again, so the list is not in order of opening: with A, B and C
        // open, closing B and opening D gives A, D, C.
        _openedWindows[_emptySlots.back()] = window;
        _emptySlots.pop_back();
    }
    window->FullscreenStateChangedEvent.Subscribe(this, &WindowManager::ScheduleFullscreenCheck);
    TellResolvers(window, true);
}

void WindowManager::Close(const Ref<Window>& window) {
    const auto slot = std::ranges::find(_openedWindows, window);
    // Closing is reported both by the finished hide and by Dispose; the second report ends here,
    // as does that of a window never entered.
    if (slot == _openedWindows.end())
        return;
    *slot = nullptr;
    // The slot is emptied rather than erased, because erasing would shift the other indices kept
    // in _emptySlots.
    _emptySlots.push_back(slot - _openedWindows.begin());
    window->FullscreenStateChangedEvent.UnsubscribeAll(this);
    TellResolvers(window, false);
}

void WindowManager::TellResolvers(const Ref<Window>& window, bool isVisible) {
    // Walks a copy, so that a resolver may add or remove resolvers during the call without
    // upsetting the loop.
    for (const Ref<IWindowResolver>& resolver : std::vector(_resolvers)) {
        if (resolver)
            resolver->OnWindowVisibilityChanged(window, isVisible);
    }
    ScheduleFullscreenCheck();
}

bool WindowManager::HasOpenWindowOf(const std::type_info& type) const {
    return std::ranges::any_of(_openedWindows, [&](const Ref<Window>& slot) {
        const Window* window = slot.Get();
        return window && typeid(*window) == type;
    });
}

std::vector<Ref<Window>> WindowManager::GetOpenedWindows() const {
    std::vector<Ref<Window>> windows = _openedWindows;
    std::erase(windows, nullptr);
    return windows;
}

void WindowManager::LateUpdate() {
    // Several changes before this call lead to one check. If one fullscreen window closes and
    // another opens in between, the result is the same and no event is raised.
    if (!std::exchange(_fullscreenCheckIsDue, false))
        return;
    const bool visible = std::ranges::any_of(GetOpenedWindows(), &Window::Fullscreen);
    if (std::exchange(_isFullscreenWindowsVisible, visible) != visible)
        FullscreenWindowsVisibleChanged.Raise(visible);
}

void WindowManager::SetCameraMode(CameraClear mode) {
    _uiCamera->Clear = mode;
}

Ref<SceneObject> WindowsLayer() {
    const Ref<WindowManager> windows = ServiceLocatorHack::TryResolve<WindowManager>();
    // Gives null when no window manager can be resolved, so callers have to check.
    return windows ? Ref<SceneObject>(windows->WindowsParent()) : nullptr;
}

} // namespace TansyBrook
