#pragma once

/// How far the start-up has come, for the levels below the application object.
namespace TansyBrook::ApplicationState {

/// True once the game has loaded and the player has passed the launch screen.
bool IsInitComplete();
/// For the start-up routine alone.
void MarkInitComplete();

} // namespace TansyBrook::ApplicationState
