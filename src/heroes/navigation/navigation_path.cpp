/*
 * Turns waypoints into a polyline and answers, for a progress from 0 to 1, where a hero stands and
 * which way it faces. Both kinds of path share one flow: Built makes the Path on first use and
 * keeps it, Path::Sample finds the two points around the progress, and SamplePath blends them.
 * They differ in where the waypoints come from and in what they fall back to when no path can be
 * made. NavigationPathData has to be resolved before it is sampled, since its points read the
 * cached objects.
 */
#include "heroes/navigation/navigation_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

// The smallest positive float, so comparing a squared length with it is in effect a test for zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
constexpr Vector3 Up{0, 1, 0};
/// Where the heroes wait unseen until a cutscene places them.
constexpr Vector3 OffStage{0, 0, -1000};

/// Faces along `direction`, head up: +z turned onto it.
Quaternion LookAlong(Vector3 direction) {
    // `direction` must have some length, or normalizing it gives no usable numbers; the path's
    // constructor checks this before calling.
    const Vector3 forward = glm::normalize(direction);
    Vector3 right = glm::cross(Up, forward);
    // Straight up or down, the cross product with Up vanishes, so the x axis stands in as the
    // right-hand side.
    if (glm::dot(right, right) <= Epsilon)
        right = Vector3(1, 0, 0);
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion BlendRotation(Quaternion from, Quaternion to, float weight) {
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (glm::dot(from, to) < 0)
        to = -to;
    return glm::normalize(LerpUnclamped(from, to, Clamp01(weight)));
}

void SamplePath(const Path& path, float t, Vector3& position, Quaternion& rotation, bool lockRotationY,
                float rotationDistance) {
    const SampleResult sample = path.Sample(t);
    position = Lerp(sample.Prev.Position, sample.Next.Position, sample.Progress);
    const float toNext = glm::distance(position, sample.Next.Position);
    // With a `rotationDistance` of 0.5, a hero 0.2 short of the next point has turned 1 - 0.2 /
    // 0.5 = 0.6 of the way; at 0.5 or more it still faces as the previous point does. A distance
    // of zero or less gives the next point's rotation throughout.
    const float turn = rotationDistance > 0 ? 1 - std::min(toNext, rotationDistance) / rotationDistance : 1;
    rotation = BlendRotation(sample.Prev.Rotation, sample.Next.Rotation, turn);
    if (lockRotationY)
        rotation = glm::angleAxis(glm::radians(EulerFromRotation(rotation).y), Up);
}

/// The corners of the mesh's way through each pair of neighbouring positions, in one list.
std::vector<Vector3> JoinOverMesh(const std::vector<Vector3>& positions) {
    std::vector<Vector3> corners;
    for (size_t i = 1; i < positions.size(); ++i) {
        const NavMeshPath leg = Navigation::CalculatePath(positions[i - 1], positions[i]);
        // Legs after the first skip their first corner, which would repeat the point where the leg
        // before ended.
        for (size_t corner = i > 1 ? 1 : 0; corner < leg.Corners.size(); ++corner)
            corners.push_back(leg.Corners[corner]);
    }
    return corners;
}

constexpr float GetPointRotationDistance = 0.5f;

} // namespace

Path::Path(const std::vector<Vector3>& positions) {
    if (positions.size() < 2)
        throw std::invalid_argument("A path needs two points, not " + std::to_string(positions.size()) + ".");
    for (size_t i = 0; i < positions.size(); ++i) {
        // `Length` is the running total here: positions at 0, 3 and 7 along a line get distances
        // 0, 3 and 7. Only after this loop is it the whole length, which is why the normalized
        // distances need a second pass.
        if (i > 0)
            Length += glm::distance(positions[i - 1], positions[i]);
        Points.push_back({.Position = positions[i], .Distance = Length});
    }
    for (size_t i = 0; i < Points.size(); ++i) {
        PathPoint& point = Points[i];
        point.NormalizedDistance = Length > 0 ? point.Distance / Length : 0;
        if (i + 1 < Points.size()) {
            const Vector3 segment = Points[i + 1].Position - point.Position;
            point.Rotation = glm::dot(segment, segment) > Epsilon ? LookAlong(segment) : Quaternion(1, 0, 0, 0);
        } else {
            // The point before was given its rotation earlier in this same pass, and the check for
            // two positions guarantees that there is one.
            point.Rotation = Points[i - 1].Rotation;
        }
    }
}

SampleResult Path::Sample(float t) const {
    t = Clamp01(t);
    if (Length <= 0)
        return {.Prev = Points[0], .Next = Points[0], .Progress = 0};
    // Looks for the first point at or beyond `t`. With distances 0, 3 and 7, a `t` of 0.5 lies 3.5
    // along, so the third point is next, the second is previous and the progress is 0.125.
    size_t index = Points.size() - 1;
    for (size_t i = 0; i < Points.size(); ++i)
        if (Points[i].NormalizedDistance >= t) {
            index = i;
            break;
        }
    // Nothing comes before the first point, so the start is given as the first segment with no
    // progress made.
    if (index == 0)
        return {.Prev = Points[0], .Next = Points[1], .Progress = 0};
    const PathPoint& prev = Points[index - 1];
    const PathPoint& next = Points[index];
    return {.Prev = prev, .Next = next, .Progress = InverseLerp(prev.NormalizedDistance, next.NormalizedDistance, t)};
}

Vector3 BuiltNavigationPath::GetPoint(float t) {
    Vector3 position;
    Quaternion rotation;
    Sample(t, position, rotation, false, GetPointRotationDistance);
    return position;
}

float BuiltNavigationPath::GetLength() {
    return Built().Length;
}

void BuiltNavigationPath::Sample(float t, Vector3& position, Quaternion& rotation, bool lockRotationY,
                                 float rotationDistance) {
    SamplePath(Built(), t, position, rotation, lockRotationY, rotationDistance);
}

DESCRIBE(NavigationPoint) {
    FIELD(Point);
    FIELD(Offset);
    FIELD(Rotation);
}

void NavigationPoint::Cache(const IExposedPropertyTable* resolver) {
    CachedPointTransform = Point.Resolve<SceneObject>(resolver);
}

Vector3 NavigationPoint::GetPosition() const {
    const Ref<SceneObject> point = CachedPointTransform;
    return point ? point->Position() + Offset : Offset;
}

NavigationPoint::Data NavigationPoint::GetData() const {
    return {CachedPointTransform, Offset, Rotation};
}

Quaternion NavigationPoint::GetRotation() const {
    const Ref<SceneObject> point = CachedPointTransform;
    // The yaw is multiplied on the right, so it turns about the object's own up axis before the
    // object's rotation applies.
    return (point ? point->Rotation() : Quaternion(1, 0, 0, 0)) * glm::angleAxis(glm::radians(Rotation), Up);
}

DESCRIBE(NavigationPathData) {
    FIELD(UseNavMesh);
    FIELD(Points);
}

void NavigationPathData::Resolve(const IExposedPropertyTable* resolver) {
    Path.reset();
    for (NavigationPoint& point : Points)
        point.Cache(resolver);
}

const TansyBrook::Path& NavigationPathData::Built() {
    if (Path)
        return *Path;
    std::vector<Vector3> positions;
    if (Points.size() >= 2) {
        for (const NavigationPoint& point : Points)
            positions.push_back(point.GetPosition());
        if (UseNavMesh)
            positions = JoinOverMesh(positions);
    }
    // Also false when the mesh gave fewer than two corners, even though there were waypoints
    // enough.
    if (positions.size() > 1) {
        Path.emplace(positions);
        // The path ends facing as its last waypoint asks, not along the last segment.
        Path->Points.back().Rotation = Points.back().GetRotation();
        return *Path;
    }
    if (!_isBrokenPathAlertLogged) {
        Log::Exception(std::runtime_error("Not enough points"));
        _isBrokenPathAlertLogged = true;
    }
    // The stand-by path is kept apart from `Path`, which stays empty, so the next call tries to
    // build again. Its two points lie 1 apart to give it a length and a direction.
    if (!_broken)
        _broken.emplace(std::vector<Vector3>{OffStage, OffStage + Vector3(1, 0, 0)});
    return *_broken;
}

DESCRIBE(NavigationPath, Component) {
    FIELD(Points);
    FIELD(UseLastPointAsDirection);
}

const TansyBrook::Path& NavigationPath::Built() {
    // Once built, the path is kept: waypoints that move later do not change it, and Resolve does
    // not clear it.
    if (_path)
        return *_path;
    // A waypoint that is gone is a content fault: the path goes through the others.
    if (std::ranges::any_of(Points, [](const Weak<SceneObject>& point) { return !Ref<SceneObject>(point); }))
        Log::Error(fmt::format("The path '{}' has a waypoint that is gone", Node()->Name()));
    std::vector<Vector3> corners;
    if (Points.size() >= 2) {
        std::vector<Vector3> waypoints;
        for (const Weak<SceneObject>& point : Points)
            if (const Ref<SceneObject> waypoint = point) {
                const Vector3 position = waypoint->Position();
                const auto onMesh = Navigation::SamplePosition(position, PathSampleDistance);
                waypoints.push_back(onMesh ? onMesh->Position : position);
            }
        corners = JoinOverMesh(waypoints);
    }
    // The object's own position, given twice, meets the constructor's need for two points; the
    // path then has no length and samples as that spot.
    if (corners.size() <= 1)
        corners = {Node()->Position(), Node()->Position()};
    _path.emplace(corners);
    // When the last waypoint is gone, the end keeps the facing of the last segment.
    if (const Ref<SceneObject> last = Points.empty() ? nullptr : Ref<SceneObject>(Points.back());
        UseLastPointAsDirection && last)
        _path->Points.back().Rotation = last->Rotation();
    return *_path;
}

DESCRIBE(NavigationArea, Component) {
    FIELD(Size);
}

Vector3 NavigationArea::GetRandomPoint() const {
    Random& chance = Random::Shared();
    // The rectangle is centred on the object: a `Size` of (4, 2) gives x from -2 to 2 and z from
    // -1 to 1, before the object's transform is applied.
    const float x = chance.Range(-Size.x / 2, Size.x / 2);
    const float z = chance.Range(-Size.y / 2, Size.y / 2);
    const Vector3 point = Node()->TransformPoint(Vector3(x, 0, z));
    const auto onMesh = Navigation::SamplePosition(point, 999);
    return onMesh ? onMesh->Position : point;
}

} // namespace TansyBrook
