// The window that stands over an adventure level while a hint shows the way to an objective.
#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class IWindowsService;
class ObjectiveHintSystem;

/// Shown while a hint leads the player to an objective; closing it ends the hint.
class HintScreen final : public Window {
public:
    HintScreen() : Window("UI/Adventure/HintScreen") {}

    /// Ends the running hint, then destroys the screen.
    void OnClose();
    /// Destroys the screen alone, as the ending hint does.
    void Close() { Destroy(); }

private:
    Inject<ObjectiveHintSystem> _hintSystem;
};

/// Makes the hint screen and keeps the last one, so that the hint that ends closes it.
class HintScreenFactory final : public virtual Object {
public:
    /// A new screen, shown at once, in place of the one made before.
    Ref<HintScreen> Create();
    /// Destroys the screen made last, if it is still there.
    void CloseActive();

private:
    Inject<IWindowsService> _windows;
    Weak<HintScreen> _active;
};

} // namespace TansyBrook
