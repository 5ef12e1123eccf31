#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// Where the camera may look in a room: a level rectangle on the ground, with a rubber-band margin round it. Its x
/// spans world X and its y world Z.
class SceneBounds final : public Component {
public:
    Vector3 Position() const;
    Vector2 Size() const { return BoundsSize * 0.5f; }
    Vector2 RubberBandSize() const { return BoundRubberBandSize * 0.5f; }
    Vector2 HardRange() const { return Size() + RubberBandSize(); }
    Vector3 WorldToLocal(Vector3 point) const { return point - Position(); }
    Vector3 LocalToWorld(Vector3 point) const { return point + Position(); }

    /// The point of the rectangle nearest to the origin seen from straight above; true when that is right below it.
    bool TryGetNearestPointInside(Vector3 origin, Vector3& point) const;
    /// Whether the ray meets the ground inside the rectangle, in front of its origin.
    bool IsRayIntersects(const Ray& ray) const;

    Vector3 Offset{0};
    Vector2 BoundsSize{0};
    Vector2 BoundRubberBandSize{0};
};

/// Where a ray meets the level plane at a height: the distance along it, signed, and 0 when it runs along the plane.
float LevelPlaneDistance(const Ray& ray, float height);

} // namespace TansyBrook
