#pragma once

#include "binding/property.h"

/// The switches of the testers' mode. They belong to the running game and are never saved, so a restart clears them;
/// CheatWindow is their front, and code below the menu reads them here.
namespace TansyBrook::CheatMode {

/// Unlocked with the access code.
bool IsEnabled();
void SetEnabled(bool enabled);
/// Marketing mode: shots of the game with no interface and no camera moves, and analytics that send nothing.
bool IsForMarketing();
void SetForMarketing(bool forMarketing);
/// The interface camera was switched off by a command.
bool IsUIHidden();
void SetUIHidden(bool hidden);
/// The debug overlay is up. While it is, the painting screen also shows what its mechanics count.
bool IsOverlayShown();
void SetOverlayShown(bool shown);
/// The same switch, for a screen's template to follow.
Ref<Property<bool>> OverlayShownProperty();

} // namespace TansyBrook::CheatMode
