#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// Binds the adventure event's widget for the main screen, and the makers of the adventures list.
void InstallAdventureEvents(Engine::Container& container);

} // namespace TansyBrook
