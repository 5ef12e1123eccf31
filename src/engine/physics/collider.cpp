/*
 * Enters colliders in their roster and solves rays and nearest points for an endless plane. Both
 * plane queries measure along the unit normal from the object's position.
 */
#include "engine/physics/collider.h"

#include "engine/render/component_roster.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr float Parallel = 1e-6f;

} // namespace

DESCRIBE(Collider, Component) {}
DESCRIBE(PlaneCollider, Collider) {}

void Collider::Setup() {
    ComponentRoster<Collider>::Add(this);
}

Vector3 PlaneCollider::Normal() const {
    return glm::normalize(Node()->Rotation() * Vector3(0, 1, 0));
}

std::optional<RaycastHit> PlaneCollider::Raycast(const Ray& ray, float maxDistance) {
    const Vector3 normal = Normal();
    const float along = glm::dot(ray.Direction, normal);
    if (std::abs(along) < Parallel)
        return std::nullopt;
    // From height 5 straight down, -5 / -1 gives 5. A negative result lies behind the origin, and
    // the negated test also refuses NaN.
    const float distance = glm::dot(Node()->Position() - ray.Origin, normal) / along;
    if (!(distance >= 0 && distance <= maxDistance))
        return std::nullopt;
    // A negative `along` means the ray runs against the normal, which then already faces its
    // origin.
    return RaycastHit{
        .Collider = this,
        .Node = Node(),
        .Point = ray.PointAt(distance),
        .Normal = along < 0 ? normal : -normal,
        .Distance = distance,
    };
}

Vector3 PlaneCollider::ClosestPoint(Vector3 point) const {
    const Vector3 normal = Normal();
    return point - normal * glm::dot(point - Node()->Position(), normal);
}

} // namespace Engine
