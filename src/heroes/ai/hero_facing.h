// The heroes are paper puppets drawn facing right: they never turn about the vertical, they flip their cards.
#pragma once

#include "runtime/values/math.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook::HeroFacing {

/// The child whose cards are flipped.
inline constexpr std::string_view PuppetName = "Puppet";

/// Flips the puppet to face left for a direction towards -x, right for one towards +x; one almost straight into or
/// out of the picture leaves it as it is.
void FaceAlong(Engine::SceneObject& hero, Vector3 direction);
/// Whether the puppet faces left.
bool FacesLeft(const Engine::SceneObject& hero);

} // namespace TansyBrook::HeroFacing
