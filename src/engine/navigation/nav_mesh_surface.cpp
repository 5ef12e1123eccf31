/*
 * Collects floor polygons in world space from zones and the painted cells of a hex map, has a mesh
 * built from them in the background, and swaps it for the one in use. One flag, _isBuilding,
 * guards the run: TryStartRebuild raises it, RebuildAsync lowers it however it ends, and
 * WhileBuilding polls it frame by frame. Scene objects are read before the background work starts,
 * and the navigation system is touched after it.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(NavMeshBuildSettings) {
    FIELD(CellSize);
    FIELD(CellHeight);
    FIELD(AgentRadius);
    FIELD(AgentHeight);
    FIELD(AgentMaxClimb);
    FIELD(AgentMaxSlope);
}

DESCRIBE(NavMeshZone, Component) {
    FIELD(Points);
    FIELD(Radius);
    FIELD(Area);
}

DESCRIBE(NavMeshSurface, Component) {
    FIELD(Settings);
    FIELD(UseTilemap);
    FIELD(TilemapArea);
}

namespace {

/// The corners of a pointy-topped hexagon whose width and height are given, round its centre.
std::array<Vector2, 6> HexCorners(Vector2 size) {
    // Half extents. A size of (1.732, 2) gives corners at (0, 1) and (0.866, 0.5), both 1 from the
    // centre, so the hexagon is regular.
    const float w = size.x * 0.5f;
    const float h = size.y * 0.5f;
    return {Vector2{0, h},  Vector2{w, h * 0.5f},   Vector2{w, -h * 0.5f},
            Vector2{0, -h}, Vector2{-w, -h * 0.5f}, Vector2{-w, h * 0.5f}};
}

Ref<SceneObject> RootOf(Ref<SceneObject> node) {
    while (const Ref<SceneObject> parent = node->Parent())
        node = parent;
    return node;
}

} // namespace

NavWalkArea NavMeshZone::WorldArea() const {
    const Ref<SceneObject> node = Node();
    NavWalkArea area{.Area = Area};
    if (Points.empty()) {
        for (const Vector2& corner : HexCorners(Vector2(std::sqrt(3.0f), 2.0f) * Radius))
            area.Points.push_back(node->TransformPoint({corner.x, 0, corner.y}));
    } else {
        for (const Vector2& point : Points)
            area.Points.push_back(node->TransformPoint({point.x, 0, point.y}));
    }
    return area;
}

void NavMeshZone::Validate() const {
    if (Area < 0 || Area >= NavAreas::Count)
        throw std::out_of_range(fmt::format("A zone's area {} is outside 0 to {}", Area, NavAreas::Count - 1));
    if (!Points.empty() && Points.size() < 3)
        throw std::invalid_argument("A zone's polygon needs at least three points");
    if (Points.empty() && Radius <= 0)
        throw std::invalid_argument("A hexagonal zone needs a radius above 0");
}

NavMeshSource NavMeshSurface::CollectSources() const {
    const Ref<SceneObject> node = Node();
    NavMeshSource source;
    if (const Ref<Tilemap> map = UseTilemap ? node->GetComponent<Tilemap>() : nullptr) {
        const std::array<Vector2, 6> corners = HexCorners(map->Layout.CellSize);
        for (const Vector3Int& cell : map->PaintedCells()) {
            const Vector3 center = map->CellToLocal(cell);
            NavWalkArea area{.Area = TilemapArea};
            for (const Vector2& corner : corners) {
                const Vector3 offset =
                    map->Plane == GridPlane::XZ ? Vector3(corner.x, 0, corner.y) : Vector3(corner.x, corner.y, 0);
                // The offset is added before the transform, so the object's transform acts on the
                // corners and not just on the centre.
                area.Points.push_back(node->TransformPoint(center + offset));
            }
            source.WalkAreas.push_back(std::move(area));
        }
    }
    // The search starts at the topmost ancestor, so zones beside or above this object count as
    // well as those below it.
    for (const Ref<NavMeshZone>& zone : RootOf(node)->GetComponentsInChildren<NavMeshZone>())
        source.WalkAreas.push_back(zone->WorldArea());
    return source;
}

bool NavMeshSurface::TryStartRebuild() {
    if (_isBuilding)
        return false;
    // Raised before the call: had the coroutine already ended on returning here, raising the flag
    // afterwards would refuse rebuilds for good.
    _isBuilding = true;
    RebuildAsync();
    return true;
}

Task<> NavMeshSurface::WhileBuilding() {
    // A failed build lowers the flag too, so this can also end with the old mesh still in place.
    while (_isBuilding)
        co_await NextFrame(DestroyToken());
}

Task<> NavMeshSurface::RebuildAsync() {
    // Runs when the coroutine ends, by return or exception. Built is raised before that, so a
    // rebuild requested directly in one of its handlers is refused.
    const Finally done([this] { _isBuilding = false; });
    // Gathered here, built elsewhere: the build touches no object.
    const auto source = std::make_shared<const NavMeshSource>(CollectSources());
    const auto settings = Settings;
    const auto built = std::make_shared<NavMeshData>();
    const auto failure = std::make_shared<std::exception_ptr>();
    co_await RunInBackground([source, settings, built, failure](const std::atomic<bool>&) {
        try {
            *built = BuildNavMesh(*source, settings);
        } catch (...) {
            *failure = std::current_exception();
        }
    });
    if (*failure)
        std::rethrow_exception(*failure);
    // A mesh added after OnDestroy would have nothing left to remove it, so the result is dropped.
    if (DestroyToken().IsCancelled())
        co_return;
    // Meshes stand in world space, so the new one is added where the floors are.
    const NavMeshInstance previous = _instance;
    // Added before the old one goes: if Add throws, _instance still names the mesh in use. Empty
    // data gives a zero handle, and the old mesh is then removed with nothing in its place.
    _instance = Navigation::Add(*built, Vector3(0));
    if (Navigation::IsLive(previous))
        Navigation::Remove(previous);
    Built.Raise();
}

void NavMeshSurface::OnCreate() {
    TryStartRebuild();
}

void NavMeshSurface::OnDestroy() {
    if (Navigation::IsLive(_instance))
        Navigation::Remove(_instance);
    _instance = {};
}

} // namespace Engine
