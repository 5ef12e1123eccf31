#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// The heroes' controller, made for the world's place of the heroes.
void InstallHeroes(Engine::Container& container);

} // namespace TansyBrook
