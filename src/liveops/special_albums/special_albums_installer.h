#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// Binds the special albums' widget for the main screen.
void InstallSpecialAlbums(Engine::Container& container);

} // namespace TansyBrook
