#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// The heroes' skins for the cutscenes. The wardrobe's own record is a part of the player model.
void InstallWardrobe(Engine::Container& container);

} // namespace TansyBrook
