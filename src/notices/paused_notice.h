#pragma once

#include "runtime/types/inject.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class ITimeScalePause;
class WindowManager;

/// Says over everything that the game is paused while the player is in another window, which is what holds it still.
/// It takes no input; the engine drops whatever arrives meanwhile.
class PausedNotice final : public Object {
public:
    /// Once, when the start-up sets up the pause.
    void Initialize();

private:
    void Dispose() override;
    void Show(bool isShown);

    Inject<ITimeScalePause> _pause;
    Inject<WindowManager> _windowManager;
    Weak<SceneObject> _shown;
};

} // namespace TansyBrook
