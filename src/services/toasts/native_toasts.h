#pragma once

#include <string>

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class WindowManager;

/// A line of text that shows over everything for a moment and takes no input.
class INativeToasts : public virtual Object {
public:
    virtual void ShowShortToast(std::string text) = 0;
    virtual void ShowLongToast(std::string text) = 0;
};

/// A desktop has no toasts of its own, so the game draws them. A new one replaces the one on screen.
class DrawnToasts final : public INativeToasts {
public:
    void ShowShortToast(std::string text) override { Show(std::move(text), 2); }
    void ShowLongToast(std::string text) override { Show(std::move(text), 3.5f); }

private:
    Task<> Show(std::string text, float seconds);

    Inject<WindowManager> _windowManager;
    Weak<SceneObject> _shown;
};

void InstallToasts(Container& container);

} // namespace TansyBrook
