#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

/// Tells the player that the feed has run out, and leads to the offer of a set of pictures.
class NoPaintingsWindow final : public Window {
public:
    NoPaintingsWindow() : Window("UI/LevelsFeedWindow/NoPaintingsWindow") {}

    void OnGetPicturesButtonClick();
    void OnCloseButtonClick() { Destroy(); }
};

} // namespace TansyBrook
