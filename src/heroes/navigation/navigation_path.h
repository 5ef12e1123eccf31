// The ways a cutscene walks a hero: waypoints joined into a polyline over the navigation mesh, which a move clip
// samples by progress, and a rectangle that gives a random point of the mesh.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/timeline/playable.h"
#include "runtime/values/math.h"

namespace TansyBrook {

struct PathPoint {
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    /// From 0 at the first point to 1 at the last, along the path.
    float NormalizedDistance = 0;
    /// From the first point, along the path.
    float Distance = 0;
};

/// Where a progress falls on a path: between two neighbouring points, `Progress` of the way from one to the other.
struct SampleResult {
    PathPoint Prev;
    PathPoint Next;
    float Progress = 0;
};

/// A polyline. Each point faces along the segment that leaves it; the last faces as the one before it.
class Path {
public:
    /// Throws std::invalid_argument for fewer than two positions.
    explicit Path(const std::vector<Vector3>& positions);

    float Length = 0;
    std::vector<PathPoint> Points;

    /// `t` is clamped to 0..1. A path of no length samples as its first point.
    SampleResult Sample(float t) const;
};

/// A way a hero can be moved along by progress.
class INavigationPath {
public:
    virtual void Resolve(const IExposedPropertyTable* resolver) = 0;
    virtual Vector3 GetPoint(float t) = 0;
    virtual float GetLength() = 0;
    /// With `lockRotationY` only the yaw is kept. The rotation turns towards the next segment within
    /// `rotationDistance` of the next point.
    virtual void Sample(float t, Vector3& position, Quaternion& rotation, bool lockRotationY,
                        float rotationDistance) = 0;

protected:
    ~INavigationPath() = default;
};

/// A path sampled over the polyline it builds from its waypoints on first use.
class BuiltNavigationPath : public INavigationPath {
public:
    Vector3 GetPoint(float t) override;
    float GetLength() override;
    void Sample(float t, Vector3& position, Quaternion& rotation, bool lockRotationY, float rotationDistance) override;

protected:
    ~BuiltNavigationPath() = default;
    virtual const Path& Built() = 0;
};

/// A waypoint of a clip's path: a scene object of the cutscene, moved by an offset and turned by a yaw.
struct NavigationPoint {
    /// The point as resolved: its object, the offset and the yaw.
    struct Data {
        Weak<SceneObject> Transform;
        Vector3 Offset{0};
        float Rotation = 0;
    };

    ExposedReference Point;
    Vector3 Offset{0};
    /// Degrees about the vertical axis.
    float Rotation = 0;
    Weak<SceneObject> CachedPointTransform;

    void Cache(const IExposedPropertyTable* resolver);
    /// The object's world position plus the offset, or the offset alone without an object.
    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    /// Valid once cached.
    Data GetData() const;
};

/// A path written in a clip. Its points are joined over the navigation mesh unless `UseNavMesh` is off.
class NavigationPathData final : public BuiltNavigationPath {
public:
    bool UseNavMesh = true;
    std::vector<NavigationPoint> Points;
    std::optional<TansyBrook::Path> Path;

    /// Also drops the path built before, so that it is built again from the objects now resolved.
    void Resolve(const IExposedPropertyTable* resolver) override;

private:
    /// A path that cannot be built gives one off-stage, where the heroes wait unseen, and is logged once.
    const TansyBrook::Path& Built() override;

    bool _isBrokenPathAlertLogged = false;
    std::optional<TansyBrook::Path> _broken;
};

/// A path of scene waypoints, joined over the navigation mesh.
class NavigationPath final : public Component, public BuiltNavigationPath {
public:
    /// How far from the mesh a waypoint may lie and still be moved onto it.
    static constexpr float PathSampleDistance = 5;

    std::vector<Weak<SceneObject>> Points;
    /// The last point turns as the last waypoint does.
    bool UseLastPointAsDirection = true;

    void Resolve(const IExposedPropertyTable*) override {}

private:
    const TansyBrook::Path& Built() override;

    std::optional<TansyBrook::Path> _path;
};

/// A rectangle of `Size` in its object's horizontal plane, centred on it.
class NavigationArea final : public Component {
public:
    Vector2 Size{1, 1};

    /// A random point of the rectangle moved onto the navigation mesh, or left where it is when no mesh is near.
    Vector3 GetRandomPoint() const;
};

} // namespace TansyBrook
