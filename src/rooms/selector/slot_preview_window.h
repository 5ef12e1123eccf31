#pragma once

#include <initializer_list>
#include <string_view>

#include "ui/windows/window.h"

namespace TansyBrook {

/// The part of the screen that a window over the room leaves in sight, in pixels from the screen's lower left corner:
/// above the window's child "Sheet" and below those of its children named in `overhead`, as they stand once the window
/// has come in, however far it has slid.
Rect AreaLeftInSight(SceneObject& window, std::initializer_list<std::string_view> overhead = {});

/// Stands over the world while a slot shows an item for a moment; its one button ends the preview.
class SlotPreviewWindow final : public Window {
public:
    SlotPreviewWindow() : Window("UI/SlotSelectorWindow/SlotPreviewWindow", true) {}

    void OnClose() { OnCloseClickedEvent.Raise(); }
    void Close() { Destroy(); }

    Event<> OnCloseClickedEvent;
};

} // namespace TansyBrook
