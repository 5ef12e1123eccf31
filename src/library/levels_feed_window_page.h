#pragma once

#include "binding/linked_context.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;
class LevelsFeedWindow;

/// One page of the library. It is active while it is the window's page, and visible while the window is shown too.
class LevelsFeedWindowPage : public BasePageContext {
public:
    /// The text key of its title.
    virtual std::string Name() const = 0;

    bool IsActiveSelf() const { return IsActiveSelfProperty->GetValue(); }
    // Each of these two does nothing when the page is in that state already.
    Task<> Activate();
    Task<> Deactivate();

    bool IsVisible() const { return _isVisible; }
    /// An override calls the base.
    virtual void SetVisible(bool visible);
    /// The scene object may come after the activation.
    void SetSceneObject(const Weak<Engine::SceneObject>& element) override;

    const Ref<Property<bool>> IsActiveSelfProperty = New<Property<bool>>();

protected:
    /// The seconds in which the tiles of a strip grow or shrink.
    static constexpr double StripTransition = 0.3;

    LevelsFeedWindowPage(std::string templatePath, const Ref<LevelsFeedWindow>& window)
        : BasePageContext(std::move(templatePath)), _window(window) {}

    virtual void OnBeforeDeactivation() {}
    // The time that the page takes to come and to go; the next page waits for the second.
    virtual Task<> ActivateProcess() { return {}; }
    virtual Task<> DeactivateProcess() { return {}; }

    Weak<LevelsFeedWindow> _window;
    Inject<IWindowsService> _windows;

private:
    bool _isVisible = false;
};

} // namespace TansyBrook
