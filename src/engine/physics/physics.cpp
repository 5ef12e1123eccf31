/*
 * Tests a ray against the running colliders one by one, with no spatial structure, so a cast costs
 * more with each collider in the game. The single cast takes the front of the full sorted list.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/render/component_roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, LayerMask mask, float maxDistance) {
    std::vector<RaycastHit> hits;
    if (mask.IsEmpty() || glm::length(ray.Direction) <= 0)
        return hits;
    // At length one, a distance along the ray is in world units, whatever length the caller's
    // direction had.
    const Ray unit{ray.Origin, glm::normalize(ray.Direction)};
    for (const Ref<Collider>& collider : ComponentRoster<Collider>::Running()) {
        if (!mask.Contains(collider->Node()->Layer()))
            continue;
        if (std::optional<RaycastHit> hit = collider->Raycast(unit, maxDistance))
            hits.push_back(std::move(*hit));
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask mask, float maxDistance) {
    std::vector<RaycastHit> hits = RaycastAll(ray, mask, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(std::move(hits.front()));
}

} // namespace Engine
