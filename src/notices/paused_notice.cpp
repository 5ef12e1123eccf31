#include "notices/paused_notice.h"

#include "core/time/time_scale_pause.h"
#include "engine/scene/scene_object.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

void PausedNotice::Initialize() {
    _pause->PausedByFocusChanged.Subscribe(this, &PausedNotice::Show);
}

void PausedNotice::Dispose() {
    Show(false);
}

void PausedNotice::Show(bool isShown) {
    if (!isShown && _shown)
        _windowManager->ReleaseWindow(_shown);
    else if (isShown && !_shown)
        // At once and unanimated: game time stands still until the notice goes.
        _shown = _windowManager->CreateWindow("UI/PausedNotice", Window::AssetLocationType::Resources);
}

} // namespace TansyBrook
