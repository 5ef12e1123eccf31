#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// Binds the Mall's screens, its button for the main screen and its ways in for the screens before it.
void InstallMall(Engine::Container& container);

} // namespace TansyBrook
