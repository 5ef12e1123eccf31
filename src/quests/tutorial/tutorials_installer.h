/*
 * Declares the tutorial bindings' entry point; a forward declaration of the container suffices.
 */
#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

void InstallTutorials(Engine::Container& container);

} // namespace TansyBrook
