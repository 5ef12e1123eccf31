#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider;

/// Where a ray met a collider.
struct RaycastHit {
    Weak<Engine::Collider> Collider;
    /// The collider's object.
    Weak<SceneObject> Node;
    Vector3 Point{0};
    /// Of unit length, on the side the ray came from.
    Vector3 Normal{0, 1, 0};
    /// From the ray's origin, in world units.
    float Distance = 0;
};

/// A shape that rays meet and that the pointer can reach. Rays find it by its object's layer.
class Collider : public Component {
public:
    /// Where a ray of unit direction first meets the shape within a distance; none when it misses.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;
    /// The point of the shape nearest to a point, which is that point itself when it lies inside.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;

protected:
    void Setup() override;
};

/// The ground: an endless plane through its object's position, across the object's up direction. Rays meet it from
/// either side.
class PlaneCollider final : public Collider {
public:
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    Vector3 ClosestPoint(Vector3 point) const override;
    /// The object's up direction.
    Vector3 Normal() const;
};

} // namespace Engine
