#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh_data.h"

namespace Engine {

/// A point found on a navigation mesh.
struct NavMeshHit {
    Vector3 Position{0};
    /// For an edge: across it, pointing into the mesh.
    Vector3 Normal{0};
    /// From the point asked about.
    float Distance = 0;
    int Area = NavAreas::Walkable;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

/// A way over the navigation mesh, as the corners where it turns, the first at the start.
struct NavMeshPath {
    NavMeshPathStatus Status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> Corners;
    /// The corners where a link of the mesh starts; the next corner is its other end.
    std::vector<size_t> LinkStarts;

    bool StartsLink(size_t corner) const;
    /// Along the corners.
    float Length() const;
};

/// A navigation mesh added to the navigation system; zero for none.
struct NavMeshInstance {
    int Id = 0;

    explicit operator bool() const { return Id != 0; }
    bool operator==(const NavMeshInstance&) const = default;
};

/// The triangles of every navigation mesh in the running game, in world space.
struct NavMeshTriangulation {
    std::vector<Vector3> Vertices;
    std::vector<int> Indices;
    /// One for each triangle.
    std::vector<int> Areas;
};

/// The navigation meshes of the running game and the questions agents ask of them. Every question takes a mask of the
/// areas to use. Meshes are not joined to each other: a path runs over the mesh its start lies on.
namespace Navigation {

/// Places built data in the world, turned about its origin and then moved; empty data adds nothing. Throws
/// std::invalid_argument for bytes that are not navigation data of this build.
NavMeshInstance Add(const NavMeshData& data, Vector3 position, Quaternion rotation = Quaternion(1, 0, 0, 0));
void Remove(NavMeshInstance instance);
bool IsLive(NavMeshInstance instance);

/// The point of the meshes nearest to `point`, within `maxDistance`.
std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance, int areaMask = NavAreas::AllAreas);
/// The nearest point of the boundary of the mesh under (or nearest to) `point`.
std::optional<NavMeshHit> FindClosestEdge(Vector3 point, int areaMask = NavAreas::AllAreas);
/// From a point on a mesh towards another: complete when it gets there, partial when it ends at the nearest reachable
/// point, invalid without corners when either end is off the meshes.
NavMeshPath CalculatePath(Vector3 from, Vector3 to, int areaMask = NavAreas::AllAreas);
/// The mesh instance under a point, within the height an agent can stand above it; none when there is none.
NavMeshInstance InstanceAt(Vector3 point, int areaMask = NavAreas::AllAreas);

/// What a unit of length costs in an area, 1 at first: paths prefer the cheaper areas.
void SetAreaCost(int area, float cost);
float AreaCost(int area);

NavMeshTriangulation CalculateTriangulation();

} // namespace Navigation
} // namespace Engine
