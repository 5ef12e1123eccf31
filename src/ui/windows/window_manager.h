#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/windows/window.h"
#include "ui/windows/window_resolver.h"

namespace Engine {
class Camera;
enum class CameraClear;
} // namespace Engine

namespace TansyBrook {

/// Sits on the UI root. It makes and releases the windows' template instances, keeps the open set (at most one window
/// of a class, from its first Showing or Visible report to its Hidden report) and tells its resolvers of every change.
class WindowManager final : public Component {
    DESCRIBED(WindowManager);

public:
    void AddResolver(const Ref<IWindowResolver>& resolver);
    void RemoveResolver(const Ref<IWindowResolver>& resolver);

    /// Blocks until the template is loaded; throws when there is none.
    Ref<SceneObject> CreateWindow(const std::string& path, Window::AssetLocationType location);
    /// The instance starts inactive.
    Task<Ref<SceneObject>> CreateWindowAsync(std::string path, Window::AssetLocationType location);
    void ReleaseWindow(const Ref<SceneObject>& window);

    void NotifyWindowVisibilityChanged(const Ref<Window>& window, VisibilityState state);
    int OpenedWindowsCount() const { return static_cast<int>(GetOpenedWindows().size()); }
    std::vector<Ref<Window>> GetOpenedWindows() const;
    /// The last open window that is a T (a class or an interface), or none.
    template <class T>
    Ref<T> GetWindow() const {
        for (auto slot = _openedWindows.rbegin(); slot != _openedWindows.rend(); ++slot) {
            if (Ref<T> window = slot->template As<T>())
                return window;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetWindow(Ref<T>& window) const {
        return static_cast<bool>(window = GetWindow<T>());
    }
    /// Only for exactly the class T.
    template <class T>
    bool IsWindowExists() const {
        return HasOpenWindowOf(typeid(T));
    }

    bool IsFullscreenWindowsVisible() const { return _isFullscreenWindowsVisible; }
    /// The parent of every window.
    const Weak<SceneObject>& WindowsParent() const { return _parent; }
    const Weak<Camera>& UiCamera() const { return _uiCamera; }
    void SetCameraMode(CameraClear mode);

    /// Raised, late in the frame, when the first fullscreen window has come or the last has gone.
    Event<bool> FullscreenWindowsVisibleChanged;

private:
    void LateUpdate() override;
    bool HasOpenWindowOf(const std::type_info& type) const;
    void Open(const Ref<Window>& window);
    void Close(const Ref<Window>& window);
    void TellResolvers(const Ref<Window>& window, bool isVisible);
    void ScheduleFullscreenCheck() { _fullscreenCheckIsDue = true; }

    Weak<SceneObject> _parent;
    Weak<Camera> _uiCamera;
    std::vector<Ref<IWindowResolver>> _resolvers;
    /// A window that opens takes the slot that was emptied last; GetWindow and GetOpenedWindows follow the slots.
    std::vector<Ref<Window>> _openedWindows;
    std::vector<size_t> _emptySlots;
    bool _isFullscreenWindowsVisible = false;
    bool _fullscreenCheckIsDue = false;
};

/// Where a screen that is made outside the window system goes to be sorted among the windows by its canvas's order,
/// so that a window above it takes the taps there: the windows' parent, or none when there is no UI.
Ref<SceneObject> WindowsLayer();

} // namespace TansyBrook
