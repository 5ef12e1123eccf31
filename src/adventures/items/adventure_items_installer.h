#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// What a loaded adventure's items need: the converter and its appraiser, made at once, the chest window's factories
/// and the reward-drop effects. For the level's own container.
void InstallAdventureItems(Engine::Container& container);

} // namespace TansyBrook
