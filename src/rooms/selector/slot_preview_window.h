#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

/// Stands over the world while a slot shows an item for a moment; its one button ends the preview.
class SlotPreviewWindow final : public Window {
public:
    SlotPreviewWindow() : Window("UI/SlotSelectorWindow/SlotPreviewWindow", true) {}

    void OnClose() { OnCloseClickedEvent.Raise(); }
    void Close() { Destroy(); }

    Event<> OnCloseClickedEvent;
};

} // namespace TansyBrook
