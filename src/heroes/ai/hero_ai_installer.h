#pragma once

#include <string_view>

namespace Engine {
class Container;
}

namespace TansyBrook {

/// The signal that tells a hero's tree an interaction is its to begin; its argument is the interaction.
inline constexpr std::string_view BeginInteractionSignalName = "BeginInteraction";

/// The registry of the rooms' interactions, as registrar and provider, and the begin signal.
void InstallHeroAI(Engine::Container& container);

} // namespace TansyBrook
