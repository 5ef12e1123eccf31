#pragma once

namespace Engine {
class Container;
}

namespace TansyBrook {

/// The scenario player, the scenarios controller and the quest player, each bound once.
void InstallScenarioServices(Engine::Container& container);

} // namespace TansyBrook
