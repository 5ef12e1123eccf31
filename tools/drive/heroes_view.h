#pragma once

#include <optional>
#include <string_view>

#include "runtime/data/json.h"

namespace TansyBrook {

/// What a player could tell of the story's characters in the scene, for the driver's `hero` condition and `heroes`
/// command (docs/driving.md).
namespace HeroesView {

/// The hero of that type name as it stands now, or none when it is not in the scene. Throws for an unknown name.
std::optional<Engine::Json> Read(std::string_view name);
/// Every hero in the scene, by type name; none before the game has its services.
Engine::Json ReadAll();

} // namespace HeroesView

} // namespace TansyBrook
