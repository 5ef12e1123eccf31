#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace Engine {

/// A piece of floor of one area, for the surfaces above it: a polygon in its object's XZ plane, or, with no points, a
/// regular hexagon of `Radius` round the object, pointy-topped like the cells of a hex map. Zones laid over each other
/// take the higher area, so locked ground laid on walkable ground locks it.
class NavMeshZone final : public Component {
public:
    /// The floor in world space.
    NavWalkArea WorldArea() const;

    std::vector<Vector2> Points;
    float Radius = 0.5f;
    int Area = NavAreas::Walkable;

private:
    void Validate() const override;
};

/// A navigation mesh built while the game runs from the zones below the surface's object, and the painted cells of a
/// hex map on it, each a hexagon of walkable floor. It builds when it first runs and again on request, in the
/// background; a request while a build runs is refused, and the mesh in use stays until the new one replaces it.
class NavMeshSurface final : public Component {
public:
    /// False, starting nothing, while a build runs.
    bool TryStartRebuild();
    bool IsBuilding() const { return _isBuilding; }
    /// Ends when the running build has replaced the mesh; at once when none runs.
    Task<> WhileBuilding();
    NavMeshInstance Instance() const { return _instance; }
    /// The floors the next build would use, in world space.
    NavMeshSource CollectSources() const;

    /// After each build that replaced the mesh.
    Event<> Built;

    NavMeshBuildSettings Settings;
    /// Whether the painted cells of the hex map on this object are floor.
    bool UseTilemap = true;
    int TilemapArea = NavAreas::Walkable;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> RebuildAsync();

    NavMeshInstance _instance;
    bool _isBuilding = false;
};

} // namespace Engine
