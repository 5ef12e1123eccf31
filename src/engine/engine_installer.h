#pragma once

namespace Engine {

class Container;

/// Binds the engine's own services in the root container of a new game.
void InstallEngine(Container& container);

} // namespace Engine
