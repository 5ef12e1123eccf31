#pragma once

#include <string>

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "services/toasts/native_toasts.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class WindowManager;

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
