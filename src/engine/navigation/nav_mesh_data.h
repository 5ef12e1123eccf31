#pragma once

#include <string>
#include <vector>

#include "runtime/values/math.h"

namespace Engine {

/// Navigation areas are numbered 0 to 15; a mask has bit n set for area n, so -1 takes every area.
namespace NavAreas {

constexpr int Walkable = 0;
constexpr int Count = 16;
constexpr int AllAreas = -1;

} // namespace NavAreas

/// A floor that agents walk on: a simple polygon, in either winding, in the horizontal plane at the heights of its
/// points.
struct NavWalkArea {
    std::vector<Vector3> Points;
    int Area = NavAreas::Walkable;
};

/// Ground taken out of the walk areas, with the agents' radius around it: a convex polygon from its points' lowest
/// height up to Height above them.
struct NavObstacle {
    std::vector<Vector3> Points;
    float Height = 2;
};

/// A way from one point of the mesh to another that the mesh itself does not join there, such as a door in a wall.
/// Agents cross it in a straight line.
struct NavMeshLink {
    Vector3 Start{0};
    Vector3 End{0};
    /// How near a point of the mesh its ends may lie.
    float Radius = 0.2f;
    bool Bidirectional = true;
    int Area = NavAreas::Walkable;
};

/// What a navigation mesh is built from.
struct NavMeshSource {
    std::vector<NavWalkArea> WalkAreas;
    std::vector<NavObstacle> Obstacles;
    std::vector<NavMeshLink> Links;
};

/// In world units and degrees.
struct NavMeshBuildSettings {
    /// The size of the grid the floors are laid on: finer is truer to the shapes and dearer to build.
    float CellSize = 0.05f;
    float CellHeight = 0.02f;
    /// Kept clear of every edge and obstacle.
    float AgentRadius = 0.15f;
    float AgentHeight = 0.8f;
    /// The highest step an agent takes between neighbouring floors.
    float AgentMaxClimb = 0.1f;
    float AgentMaxSlope = 45;
};

/// A built navigation mesh, ready to be added to the navigation system. Its bytes may be stored and loaded again by the
/// same build of the game.
struct NavMeshData {
    std::string Bytes;

    bool Empty() const { return Bytes.empty(); }
};

/// Throws std::invalid_argument naming the first walk area, obstacle or link that is malformed (fewer than three
/// points, an area outside 0 to 15, a crossing polygon), and std::runtime_error when the mesh cannot be built. Nothing
/// walkable gives empty data.
NavMeshData BuildNavMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});

} // namespace Engine
