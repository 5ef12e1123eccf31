#pragma once

#include "engine/scene/scene_object.h"
#include "ui/visibility/elements_controller.h"
#include "ui/windows/window_resolver.h"

#include <list>

namespace TansyBrook {

/// On the root of a window or a view, the request that it holds on the main screen while it is shown.
class MainScreenDialogComponent final : public Component {
public:
    std::vector<MainScreenElementType> RequiredElements;
    std::vector<MainScreenElementType> ForbiddenElements;
};

/// For views that are not windows, but carry a MainScreenDialogComponent.
class IMainScreenElementDependencyResolver : public virtual Object {
public:
    virtual void OnMainScreenElementDependencyActivityChanged(const Ref<SceneObject>& dependency, bool isActive) = 0;
};

/// Posts and releases the requests of the dialog components.
class MainScreenElementVisibilityResolver final : public IWindowResolver, public IMainScreenElementDependencyResolver {
public:
    void OnRegister(const Ref<WindowManager>& manager) override { _windowManager = manager; }
    void OnWindowVisibilityChanged(const Ref<Window>& window, bool isVisible) override;
    void OnMainScreenElementDependencyActivityChanged(const Ref<SceneObject>& dependency, bool isActive) override;

private:
    struct Request {
        Weak<MainScreenDialogComponent> Dialog;
        ChangeVisibilityScope Scope;
    };

    Weak<WindowManager> _windowManager;
    std::list<Request> _requests;
};

} // namespace TansyBrook
