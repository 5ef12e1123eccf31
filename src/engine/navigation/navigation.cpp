/*
 * Keeps the Detour meshes of the running game, each with its own query object and placement, and
 * answers questions about points, edges and paths. A question in world space goes through
 * NearestOfAll, which turns the area mask into a Detour filter, asks the instances in their own
 * space and keeps the closest hit; later steps work on that hit's instance and turn results back
 * to world space. Callers hold bare ids, so a handle may outlive its mesh, while a Found points
 * into the instance list and must not be kept across Add or Remove.
 */
#include "engine/navigation/navigation.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "runtime/objects/game_local.h"

namespace Engine {
namespace {

constexpr int MaxSearchNodes = 4096;
// Caps the polygons of a path and also its corners. A longer run of polygons is cut at its far
// end, so it no longer ends on the target's polygon and counts as partial.
constexpr int MaxPathPolygons = 1024;
/// How far from a path's ends their polygons are looked for.
constexpr Vector3 EndReach{1, 1, 1};
/// How far an agent may stand above or beside a mesh and still be on it.
constexpr Vector3 StandReach{0.05f, 0.5f, 0.05f};
// A bound for searches meant to have none: a point much farther than this from a mesh finds
// nothing on it.
constexpr float Anywhere = 1000;

struct MeshFreer {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct Instance {
    int Id = 0;
    // Query keeps a plain pointer to this mesh. The mesh stays at its heap address when the list
    // moves its instances, so that pointer holds.
    std::unique_ptr<dtNavMesh, MeshFreer> Mesh;
    std::unique_ptr<dtNavMeshQuery, MeshFreer> Query;
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};

    // Undoes the move, then the turn. With no turn and Position (10, 0, 0), world (12, 0, 3)
    // becomes (2, 0, 3). There is no scale, so lengths are equal in both spaces.
    Vector3 ToLocal(Vector3 world) const { return glm::inverse(Rotation) * (world - Position); }
    Vector3 ToWorld(Vector3 local) const { return Rotation * local + Position; }
};

struct NavigationState {
    int NextId = 1;
    std::vector<Instance> Instances;
    std::array<float, NavAreas::Count> Costs = [] {
        std::array<float, NavAreas::Count> costs{};
        costs.fill(1);
        return costs;
    }();
};

NavigationState& State() {
    return GameLocal<NavigationState>();
}

dtQueryFilter Filter(int areaMask) {
    dtQueryFilter filter;
    // A polygon passes when its flags share a bit with the mask. The low 16 bits of -1 are all
    // set, while a mask of 8 has just bit 3.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    for (int area = 0; area < NavAreas::Count; ++area)
        filter.setAreaCost(area, State().Costs[static_cast<size_t>(area)]);
    return filter;
}

struct Found {
    const Instance* In = nullptr;
    dtPolyRef Polygon = 0;
    /// In the instance's space.
    Vector3 Local{0};
    Vector3 World{0};
};

std::optional<Found> Nearest(const Instance& instance, Vector3 world, Vector3 reach, const dtQueryFilter& filter) {
    const Vector3 local = instance.ToLocal(world);
    Found found{.In = &instance};
    // Detour reports success with polygon 0 when the box holds nothing, so the status alone does
    // not tell a hit.
    if (dtStatusFailed(instance.Query->findNearestPoly(&local.x, &reach.x, &filter, &found.Polygon, &found.Local.x)) ||
        found.Polygon == 0)
        return std::nullopt;
    found.World = instance.ToWorld(found.Local);
    return found;
}

/// Of every instance, the nearest, within `maxDistance` when there is one.
std::optional<Found> NearestOfAll(Vector3 world, Vector3 reach, int areaMask,
                                  float maxDistance = std::numeric_limits<float>::infinity()) {
    const dtQueryFilter filter = Filter(areaMask);
    std::optional<Found> best;
    float bestDistance = maxDistance;
    for (const Instance& instance : State().Instances)
        if (const auto found = Nearest(instance, world, reach, filter)) {
            const float distance = glm::distance(found->World, world);
            // A hit at exactly maxDistance counts, and of two equally near the later instance
            // wins.
            if (distance <= bestDistance) {
                best = found;
                bestDistance = distance;
            }
        }
    return best;
}

int AreaOf(const Found& found) {
    unsigned char area = 0;
    found.In->Mesh->getPolyArea(found.Polygon, &area);
    return area;
}

} // namespace

bool NavMeshPath::StartsLink(size_t corner) const {
    return std::find(LinkStarts.begin(), LinkStarts.end(), corner) != LinkStarts.end();
}

float NavMeshPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < Corners.size(); ++i)
        length += glm::distance(Corners[i - 1], Corners[i]);
    return length;
}

namespace Navigation {

NavMeshInstance Add(const NavMeshData& data, Vector3 position, Quaternion rotation) {
    if (data.Empty())
        return {};
    if (data.Bytes.size() < sizeof(dtMeshHeader))
        throw std::invalid_argument("These bytes are not navigation data: they are too short.");
    // The mesh frees its bytes with Detour's own allocator, as DT_TILE_FREE_DATA asks, so it gets
    // a copy from dtAlloc and the caller's data stays untouched.
    auto* bytes = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.Bytes.size()), DT_ALLOC_PERM));
    std::memcpy(bytes, data.Bytes.data(), data.Bytes.size());
    Instance instance{.Mesh = std::unique_ptr<dtNavMesh, MeshFreer>(dtAllocNavMesh()),
                      .Query = std::unique_ptr<dtNavMeshQuery, MeshFreer>(dtAllocNavMeshQuery()),
                      .Position = position,
                      .Rotation = glm::normalize(rotation)};
    if (dtStatusFailed(instance.Mesh->init(bytes, static_cast<int>(data.Bytes.size()), DT_TILE_FREE_DATA))) {
        // The mesh takes over the bytes only when init succeeds.
        dtFree(bytes);
        throw std::invalid_argument("These bytes are not navigation data of this build of the game.");
    }
    if (dtStatusFailed(instance.Query->init(instance.Mesh.get(), MaxSearchNodes)))
        throw std::runtime_error("The navigation mesh could not be searched.");
    // Taken after both inits, so a failed Add leaves the state as it was. Ids count up from 1 and
    // are not handed out again after Remove.
    instance.Id = State().NextId++;
    State().Instances.push_back(std::move(instance));
    return {State().Instances.back().Id};
}

void Remove(NavMeshInstance instance) {
    std::erase_if(State().Instances, [&](const Instance& live) { return live.Id == instance.Id; });
}

bool IsLive(NavMeshInstance instance) {
    return instance && std::any_of(State().Instances.begin(), State().Instances.end(),
                                   [&](const Instance& live) { return live.Id == instance.Id; });
}

std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance, int areaMask) {
    // The distance is passed twice because the reach is a box: with 2, its corners lie about 3.46
    // away, and the second limit drops hits out there.
    const auto found = NearestOfAll(point, Vector3(maxDistance), areaMask, maxDistance);
    if (!found)
        return std::nullopt;
    return NavMeshHit{.Position = found->World,
                      .Normal = Vector3(0, 1, 0),
                      .Distance = glm::distance(found->World, point),
                      .Area = AreaOf(*found)};
}

std::optional<NavMeshHit> FindClosestEdge(Vector3 point, int areaMask) {
    const auto found = NearestOfAll(point, Vector3(Anywhere), areaMask);
    if (!found)
        return std::nullopt;
    const dtQueryFilter filter = Filter(areaMask);
    float distance = 0;
    Vector3 edge{0}, normal{0};
    // Starts from the point already snapped to the mesh. Borders with polygons the mask leaves out
    // count as walls too. Detour's distance is measured from the snapped point, so the hit works
    // out its own from the point asked about.
    if (dtStatusFailed(found->In->Query->findDistanceToWall(found->Polygon, &found->Local.x, Anywhere, &filter,
                                                            &distance, &edge.x, &normal.x)))
        return std::nullopt;
    const Vector3 world = found->In->ToWorld(edge);
    return NavMeshHit{.Position = world,
                      .Normal = found->In->Rotation * normal,
                      .Distance = glm::distance(world, point),
                      .Area = AreaOf(*found)};
}

NavMeshPath CalculatePath(Vector3 from, Vector3 to, int areaMask) {
    NavMeshPath path;
    const auto start = NearestOfAll(from, EndReach, areaMask);
    if (!start)
        return path;
    const Instance& instance = *start->In;
    const dtQueryFilter filter = Filter(areaMask);
    // Looked for on the start's instance alone, even when another mesh lies nearer to the target.
    const auto end = Nearest(instance, to, EndReach, filter);
    if (!end)
        return path;
    std::array<dtPolyRef, MaxPathPolygons> polygons{};
    int count = 0;
    const dtStatus found = instance.Query->findPath(start->Polygon, end->Polygon, &start->Local.x, &end->Local.x,
                                                    &filter, polygons.data(), &count, MaxPathPolygons);
    if (dtStatusFailed(found) || count == 0)
        return path;
    Vector3 target = end->Local;
    // When the end cannot be reached, findPath still succeeds with a way to the nearest polygon it
    // found. If that way is A, B, C and the end lies on E, C differs from E, and the target
    // becomes the point of C closest to the end.
    const bool partial = polygons[static_cast<size_t>(count - 1)] != end->Polygon;
    if (partial)
        instance.Query->closestPointOnPoly(polygons[static_cast<size_t>(count - 1)], &end->Local.x, &target.x, nullptr);

    std::array<float, MaxPathPolygons * 3> corners{};
    std::array<unsigned char, MaxPathPolygons> flags{};
    std::array<dtPolyRef, MaxPathPolygons> through{};
    int cornerCount = 0;
    if (dtStatusFailed(instance.Query->findStraightPath(&start->Local.x, &target.x, polygons.data(), count,
                                                        corners.data(), flags.data(), through.data(), &cornerCount,
                                                        MaxPathPolygons)))
        return path;
    for (size_t i = 0; i < static_cast<size_t>(cornerCount); ++i) {
        path.Corners.push_back(instance.ToWorld({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]}));
        // Corners are pushed one for one, so i is also the index in path.Corners.
        if (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)
            path.LinkStarts.push_back(i);
    }
    // Set last, so the early returns above leave the path Invalid and without corners.
    path.Status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return path;
}

NavMeshInstance InstanceAt(Vector3 point, int areaMask) {
    const auto found = NearestOfAll(point, StandReach, areaMask);
    return found ? NavMeshInstance{found->In->Id} : NavMeshInstance{};
}

void SetAreaCost(int area, float cost) {
    if (area < 0 || area >= NavAreas::Count)
        throw std::out_of_range("There is no navigation area " + std::to_string(area) + ".");
    // Filters copy the costs when made, so this takes effect from the next question. Detour's
    // search expects costs of at least 1; below that, the path it finds may not be the cheapest.
    State().Costs[static_cast<size_t>(area)] = cost;
}

float AreaCost(int area) {
    if (area < 0 || area >= NavAreas::Count)
        throw std::out_of_range("There is no navigation area " + std::to_string(area) + ".");
    return State().Costs[static_cast<size_t>(area)];
}

NavMeshTriangulation CalculateTriangulation() {
    NavMeshTriangulation triangulation;
    for (const Instance& instance : State().Instances) {
        const dtNavMesh& mesh = *instance.Mesh;
        for (int t = 0; t < mesh.getMaxTiles(); ++t) {
            const dtMeshTile* tile = mesh.getTile(t);
            // Unused tile slots have no header.
            if (!tile || !tile->header)
                continue;
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& polygon = tile->polys[p];
                // A link is stored as a polygon with two vertices and has no surface to
                // triangulate.
                if (polygon.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
                    continue;
                const dtPolyDetail& detail = tile->detailMeshes[p];
                for (int d = 0; d < detail.triCount; ++d) {
                    // Four bytes a triangle: three corner indices, then edge flags.
                    const unsigned char* corners = &tile->detailTris[(detail.triBase + static_cast<unsigned>(d)) * 4];
                    for (int c = 0; c < 3; ++c) {
                        // Indices below vertCount name the polygon's own vertices, the rest its
                        // extra detail vertices. With 4 vertices and vertBase 20, index 5 is
                        // detail vertex 20 + 5 - 4 = 21, whose floats start at 63.
                        const float* at =
                            corners[c] < polygon.vertCount
                                ? &tile->verts[polygon.verts[corners[c]] * 3]
                                : &tile->detailVerts[(detail.vertBase + corners[c] - polygon.vertCount) * 3];
                        // Read before the push, so it names the vertex about to be added. Vertices
                        // are not shared: triangle k has vertices 3k to 3k + 2 and its area at
                        // Areas[k].
                        triangulation.Indices.push_back(static_cast<int>(triangulation.Vertices.size()));
                        triangulation.Vertices.push_back(instance.ToWorld({at[0], at[1], at[2]}));
                    }
                    triangulation.Areas.push_back(polygon.getArea());
                }
            }
        }
    }
    return triangulation;
}

} // namespace Navigation
} // namespace Engine
