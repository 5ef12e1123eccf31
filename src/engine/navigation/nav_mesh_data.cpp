/*
 * Builds a navigation mesh with Recast and packs it into bytes for Detour. The walk areas are cut
 * into triangles and laid into a height field, the obstacles are taken out, the edges are drawn in
 * by the agent's radius, and the rest becomes regions, outlines, polygons and surface detail, one
 * stage feeding the next. The links bypass Recast and join at the packing as off-mesh connections.
 * Bad input throws std::invalid_argument and a failed stage std::runtime_error, while a source
 * that leaves nothing to walk on gives an empty result.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

// Recast keeps 0 for no area, so area n is built as n + 1 and handed back to Detour as n.
constexpr unsigned char FirstArea = 1;

// Recast's objects must go back through the free function for their type, which the pointer's type
// picks here. Held this way, the finished stages are also freed when a later one throws.
struct Freer {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

template <class T>
using Owned = std::unique_ptr<T, Freer>;

/// Twice the signed area of a polygon in the x-z plane, positive when its corners turn towards +z from +x.
float TwiceArea(const std::vector<Vector3>& points) {
    float area = 0;
    // j trails i by one and starts at the last corner, so the closing edge is counted. In x and z,
    // the corners (0, 0), (1, 0), (0, 1) give 1, twice their area of a half.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += (points[j].x - points[i].x) * (points[j].z + points[i].z);
    return area;
}

// Positive when the way from origin to second lies to the left of that to first, with +z to the
// left of +x, and 0 when all three are in line: (0, 0), (1, 0), (0, 1) give 1.
float Cross(Vector3 origin, Vector3 first, Vector3 second) {
    return (first.x - origin.x) * (second.z - origin.z) - (first.z - origin.z) * (second.x - origin.x);
}

// Expects a, b and c counter-clockwise. A point on an edge counts as inside, so a corner that
// merely touches an ear keeps it from being cut.
bool Inside(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    return Cross(a, b, point) >= 0 && Cross(b, c, point) >= 0 && Cross(c, a, point) >= 0;
}

/// Cuts a simple polygon into triangles by clipping its ears, appending indices from `base`.
void Triangulate(const std::vector<Vector3>& points, int base, std::vector<int>& triangles, size_t which) {
    // Holds the corners not yet cut off, as indices into points; points itself stays as it is.
    std::vector<int> left(points.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = static_cast<int>(i);
    if (TwiceArea(points) < 0)
        std::reverse(left.begin(), left.end());
    // Counter-clockwise from here on: an ear turns left and holds no other corner.
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            // The neighbours wrap round: with four corners left, the one before the first is the
            // last.
            const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            // An inward or straight corner is no ear.
            if (Cross(points[a], points[b], points[c]) <= 0)
                continue;
            bool empty = true;
            for (int other : left)
                if (other != a && other != b && other != c && Inside(points[other], points[a], points[b], points[c]))
                    empty = false;
            if (!empty)
                continue;
            triangles.insert(triangles.end(), {base + a, base + b, base + c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A round that cuts nothing would be repeated forever, so it ends in an error.
        if (!clipped)
            throw std::invalid_argument(fmt::format("Walk area {} crosses itself or has no area.", which));
    }
    // A polygon of three corners skips the loop, and this is its only check; three points in line
    // fail it.
    if (Cross(points[left[0]], points[left[1]], points[left[2]]) <= 0)
        throw std::invalid_argument(fmt::format("Walk area {} crosses itself or has no area.", which));
    triangles.insert(triangles.end(), {base + left[0], base + left[1], base + left[2]});
}

// The area is later narrowed to a byte and shifted into a 16-bit flag, so its range is checked
// before either happens.
void CheckArea(int area, std::string_view what, size_t which) {
    if (area < 0 || area >= NavAreas::Count)
        throw std::invalid_argument(
            fmt::format("The area {} of {} {} is outside 0 to {}.", area, what, which, NavAreas::Count - 1));
}

void Fail(std::string_view step) {
    throw std::runtime_error(fmt::format("The navigation mesh could not be built: {} failed.", step));
}

} // namespace

NavMeshData BuildNavMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    // The bounds start inside out, so the first point sets both. Only walk areas widen them;
    // obstacles and links do not.
    Vector3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    for (size_t i = 0; i < source.WalkAreas.size(); ++i) {
        const NavWalkArea& walk = source.WalkAreas[i];
        if (walk.Points.size() < 3)
            throw std::invalid_argument(fmt::format("Walk area {} has fewer than three points.", i));
        CheckArea(walk.Area, "walk area", i);
        const size_t before = triangles.size();
        // The base is the number of points stored so far, at three floats a point: 12 floats make
        // it 4. This therefore has to come before the area's own points are added.
        Triangulate(walk.Points, static_cast<int>(vertices.size() / 3), triangles, i);
        // One entry a triangle, and growing fills just the new ones: from 2 triangles to 5,
        // entries 2 to 4 get this area.
        areas.resize(triangles.size() / 3, static_cast<unsigned char>(FirstArea + walk.Area));
        for (size_t t = before; t < triangles.size(); t += 3)
            std::swap(triangles[t + 1], triangles[t + 2]); // Recast's floors face up when they turn the other way
        for (Vector3 point : walk.Points) {
            vertices.insert(vertices.end(), {point.x, point.y, point.z});
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // Obstacles and links are checked before the early return, so a bad one throws even when there
    // is no floor.
    for (size_t i = 0; i < source.Obstacles.size(); ++i)
        if (source.Obstacles[i].Points.size() < 3)
            throw std::invalid_argument(fmt::format("Obstacle {} has fewer than three points.", i));
    for (size_t i = 0; i < source.Links.size(); ++i)
        CheckArea(source.Links[i].Area, "link", i);
    if (triangles.empty())
        return {};

    const float cell = settings.CellSize, height = settings.CellHeight;
    // Height and radius are rounded up and the climb down, so the grid never allows more than the
    // settings do: at a cell size of 0.2, a radius of 0.5 takes 3 cells, and at a cell height of
    // 0.2, a climb of 0.5 takes 2.
    const int walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / height));
    const int walkableClimb = static_cast<int>(std::floor(settings.AgentMaxClimb / height));
    const int walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / cell));
    // Leaves a cell of margin at the sides, with room below for a climb and above for an agent
    // standing on the highest floor.
    min -= Vector3(cell, settings.AgentMaxClimb, cell);
    max += Vector3(cell, settings.AgentHeight, cell);
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, cell, &width, &depth);

    // Recast's log and timers are off, so a failure shows only in what its functions return.
    rcContext context(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, width, depth, &min.x, &max.x, cell, height))
        Fail("the height field");
    // This takes the area from triangles steeper than AgentMaxSlope and leaves the others theirs.
    // Recast's call that marks walkable triangles would overwrite the areas with a single one.
    rcClearUnwalkableTriangles(&context, settings.AgentMaxSlope, vertices.data(), static_cast<int>(vertices.size() / 3),
                               triangles.data(), static_cast<int>(areas.size()), areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(vertices.size() / 3), triangles.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, walkableClimb))
        Fail("laying out the floors");
    // The first filter makes low steps walkable again, and the second then removes floors without
    // headroom. In the other order, a step under a low ceiling could come back.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *open))
        Fail("the open spans");
    // Obstacles come out before the floors shrink by the agents' radius, so agents keep clear of them too.
    for (const NavObstacle& obstacle : source.Obstacles) {
        std::vector<float> points;
        float bottom = std::numeric_limits<float>::max();
        for (Vector3 point : obstacle.Points) {
            points.insert(points.end(), {point.x, point.y, point.z});
            bottom = std::min(bottom, point.y);
        }
        // Floors between these two heights lose their area. The lower limit is dropped by one
        // climb so that a floor slightly beneath the obstacle is cut as well: a foot at 0, a climb
        // of 0.5 and a height of 2 cut from -0.5 to 2.
        rcMarkConvexPolyArea(&context, points.data(), static_cast<int>(obstacle.Points.size()),
                             bottom - settings.AgentMaxClimb, bottom + obstacle.Height, RC_NULL_AREA, *open);
    }
    // Paths are walked by the agent's centre, so the floor is narrowed here by its radius in
    // cells.
    if (!rcErodeWalkableArea(&context, walkableRadius, *open))
        Fail("keeping clear of the edges");
    // rcBuildRegions grows its regions from this field and needs it first.
    if (!rcBuildDistanceField(&context, *open))
        Fail("the distance field");
    // The side of the smallest region, 0.2 units, in cells. A cell of 0.05 makes it 4: isolated
    // regions under 16 cells are dropped, and those under 64 are merged into a neighbour where
    // possible.
    const float smallest = 0.2f / cell;
    if (!rcBuildRegions(&context, *open, 0, static_cast<int>(smallest * smallest), static_cast<int>(16 * smallest)))
        Fail("the regions");
    Owned<rcContourSet> contours(rcAllocContourSet());
    // The longest border edge is given in cells: 2 units are 8 cells of 0.25.
    if (!contours || !rcBuildContours(&context, *open, 1.3f * cell, static_cast<int>(2.0f / cell), *contours))
        Fail("the outlines");
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh());
    // Detour refuses polygons with more corners than DT_VERTS_PER_POLYGON, so Recast is held to
    // that number.
    if (!mesh || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh))
        Fail("the polygons");
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Heights are sampled every 6 cells, and the surface may stray from the floor by one cell
    // height.
    if (!detail || !rcBuildPolyMeshDetail(&context, *mesh, *open, 6 * cell, height, *detail))
        Fail("the surface detail");
    // Floors that are all too steep or too narrow leave no polygons, which Detour would refuse to
    // pack.
    if (mesh->npolys == 0)
        return {};

    for (int i = 0; i < mesh->npolys; ++i) {
        // Area 3 went through Recast as 4; here it becomes 3 again and gets the flag 1 << 3, or 8,
        // by which a Detour filter can tell it apart.
        mesh->areas[i] = static_cast<unsigned char>(mesh->areas[i] - FirstArea);
        mesh->flags[i] = static_cast<unsigned short>(1u << mesh->areas[i]);
    }
    // Detour takes the links as parallel arrays, in which entry i belongs to link i, with six
    // floats of points for each. The parameters merely point into them, so they must outlive the
    // packing.
    std::vector<float> linkPoints, linkRadii;
    std::vector<unsigned char> linkDirections, linkAreas;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned int> linkIds;
    for (size_t i = 0; i < source.Links.size(); ++i) {
        const NavMeshLink& link = source.Links[i];
        linkPoints.insert(linkPoints.end(),
                          {link.Start.x, link.Start.y, link.Start.z, link.End.x, link.End.y, link.End.z});
        linkRadii.push_back(link.Radius);
        linkDirections.push_back(link.Bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // Links have not been through Recast, so their areas carry no FirstArea to take off.
        linkAreas.push_back(static_cast<unsigned char>(link.Area));
        linkFlags.push_back(static_cast<unsigned short>(1u << link.Area));
        // The index in source.Links, by which a connection can be traced back to its link.
        linkIds.push_back(static_cast<unsigned int>(i));
    }

    // Fields not set below stay zero, the tile's coordinates among them.
    dtNavMeshCreateParams parameters{};
    parameters.verts = mesh->verts;
    parameters.vertCount = mesh->nverts;
    parameters.polys = mesh->polys;
    parameters.polyAreas = mesh->areas;
    parameters.polyFlags = mesh->flags;
    parameters.polyCount = mesh->npolys;
    parameters.nvp = mesh->nvp;
    parameters.detailMeshes = detail->meshes;
    parameters.detailVerts = detail->verts;
    parameters.detailVertsCount = detail->nverts;
    parameters.detailTris = detail->tris;
    parameters.detailTriCount = detail->ntris;
    parameters.offMeshConVerts = linkPoints.data();
    parameters.offMeshConRad = linkRadii.data();
    parameters.offMeshConDir = linkDirections.data();
    parameters.offMeshConAreas = linkAreas.data();
    parameters.offMeshConFlags = linkFlags.data();
    parameters.offMeshConUserID = linkIds.data();
    parameters.offMeshConCount = static_cast<int>(source.Links.size());
    // Detour wants these three in units, not in the cell counts that Recast was given.
    parameters.walkableHeight = settings.AgentHeight;
    parameters.walkableRadius = settings.AgentRadius;
    parameters.walkableClimb = settings.AgentMaxClimb;
    // The mesh's vertices are whole cells counted from bmin, so Detour needs this corner and both
    // cell sizes to place them: x is bmin's x plus the count times cs.
    rcVcopy(parameters.bmin, mesh->bmin);
    rcVcopy(parameters.bmax, mesh->bmax);
    parameters.cs = cell;
    parameters.ch = height;
    parameters.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parameters, &bytes, &size))
        Fail("packing the mesh");
    NavMeshData data{.Bytes = std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size))};
    // The buffer comes from Detour's own allocator, so dtFree has to release it once its bytes are
    // copied.
    dtFree(bytes);
    return data;
}

} // namespace Engine
