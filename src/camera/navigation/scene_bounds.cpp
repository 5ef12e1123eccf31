/*
 * Answers where a ray or a point falls on a room's level rectangle. LevelPlaneDistance finds the
 * crossing with the ground, and TryGetNearestPointInside clamps it to the rectangle around
 * Position().
 */
#include "camera/navigation/scene_bounds.h"

#include <cmath>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SceneBounds, Component) {
    FIELD(Offset);
    FIELD(BoundsSize);
    FIELD(BoundRubberBandSize);
}

float LevelPlaneDistance(const Ray& ray, float height) {
    const float along = ray.Direction.y;
    if (std::abs(along) < std::numeric_limits<float>::min())
        return 0;
    // From height 10 with direction y -0.5, the ground at 0 is 20 along; a negative result lies
    // behind the origin.
    return (height - ray.Origin.y) / along;
}

Vector3 SceneBounds::Position() const {
    return Node()->Position() + Offset;
}

bool SceneBounds::TryGetNearestPointInside(Vector3 origin, Vector3& point) const {
    const Vector3 position = Position();
    const Vector3 projection{origin.x, position.y, origin.z};
    const Vector2 half = BoundsSize * 0.5f;
    const Vector3 local = projection - position;
    // The point is written even when the result is false: with BoundsSize.x 10, local x 7 becomes
    // 5. BoundsSize must not be negative, or the clamp limits cross.
    point = position + Vector3(std::clamp(local.x, -half.x, half.x), 0, std::clamp(local.z, -half.y, half.y));
    const Vector3 off = projection - point;
    // The tolerance absorbs rounding from adding and subtracting the position.
    return glm::dot(off, off) < 1e-10f;
}

bool SceneBounds::IsRayIntersects(const Ray& ray) const {
    const float distance = LevelPlaneDistance(ray, Position().y);
    if (distance <= 0)
        return false;
    Vector3 point;
    return TryGetNearestPointInside(ray.PointAt(distance), point);
}

} // namespace TansyBrook
