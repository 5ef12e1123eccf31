#pragma once

namespace TansyBrook {

/// Brings a new game to life: binds its services and begins the start-up.
void LaunchGame();

} // namespace TansyBrook
