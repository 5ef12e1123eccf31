#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

/// Rays against the running colliders whose objects lie on the layers of a mask.
namespace Engine::Physics {

constexpr float Endless = std::numeric_limits<float>::infinity();

/// Every collider that the ray meets, the nearest first; of two at the same distance, the older first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask mask, float maxDistance = Endless);
/// The nearest of them.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask, float maxDistance = Endless);

} // namespace Engine::Physics
