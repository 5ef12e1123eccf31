#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/types/inject.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

/// The scenery behind the main screen. Like the world, it is put away while a fullscreen window covers it.
class Backdrop final : public Component {
    void OnCreate() override {
        _windowManager->FullscreenWindowsVisibleChanged.Subscribe(this, &Backdrop::OnCoveredChanged);
        OnCoveredChanged(_windowManager->IsFullscreenWindowsVisible());
    }

    void OnCoveredChanged(bool isCovered) { Node()->SetActive(!isCovered); }

    Inject<WindowManager> _windowManager;
};

} // namespace

DESCRIBE(Backdrop, Component) {}

} // namespace TansyBrook
