/*
 * Rebuilds a level's navigation surfaces through one flag, however many changes ask for it.
 * Initialize hands the ground's cells to their areas and connects lock changes, destroyed
 * obstacles and activated quest objects to that flag; Tick reads it and starts the rebuild.
 * Several changes between two ticks therefore cost one round of rebuilds.
 */
#include "adventures/navigation/navigation_controller.h"

#include <stdexcept>

#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"

namespace TansyBrook {

void NavigationController::Initialize() {
    if (_isAreasSetUpPerformed)
        throw std::logic_error("Areas already setted up");
    const std::vector<Ref<UnlockableArea>> areas = _adventureLevelAreas->Areas();
    for (const Ref<NavMeshSurface>& surface : ActiveSurfaces()) {
        const Ref<Tilemap> walkable = surface->Node()->GetComponent<Tilemap>();
        if (!walkable)
            continue;
        for (const Ref<UnlockableArea>& area : areas) {
            const Ref<Tilemap> cells = area->GetTilemap();
            if (!cells)
                continue;
            // The bounds are a box that may hold empty cells, so both tilemaps are asked: a cell
            // goes to the area when the area and the ground each have a tile there.
            for (const Vector3Int& cell : cells->GetCellBounds().AllPositions())
                if (cells->HasTile(cell) && walkable->HasTile(cell))
                    area->MakeWalkable(cell);
        }
    }
    for (const Ref<UnlockableArea>& area : areas)
        area->LockStateChanged.Subscribe(this, [this](const Ref<UnlockableArea>&) { _isUpdateRequired = true; });
    const Ref<AdventureLevel> level = _adventureLevel.Get();
    for (const Ref<DestructableObstacle>& obstacle : level->DestructableObstacles())
        ScheduleUpdateAfter(obstacle->IfDestroyed());
    for (const Ref<IInteractable>& interactable : level->InteractableObjects())
        if (const Ref<ActivatableQuestObject> questObject = interactable.As<ActivatableQuestObject>())
            ScheduleUpdateAfter(questObject->IfActivated());
    // Set at the end, so IsAreasSetUpPerformed stays false while the cells are being handed out.
    // The flag below makes the next tick build the mesh with the new areas.
    _isAreasSetUpPerformed = true;
    _isUpdateRequired = true;
}

Task<> NavigationController::ScheduleUpdateAfter(Task<> promise) {
    try {
        co_await promise;
    } catch (const OperationCancelled&) {
        co_return;
    }
    ScheduleNavMeshUpdate();
}

void NavigationController::ScheduleNavMeshUpdate() {
    _isUpdateRequired = true;
}

void NavigationController::Tick() {
    // The request stays pending until all surfaces have started; if one of three refuses, the next
    // tick asks all three again.
    if (_isUpdateRequired)
        _isUpdateRequired = !RunNavMeshUpdate();
}

bool NavigationController::RunNavMeshUpdate() {
    bool allStarted = true;
    // TryStartRebuild stands before the && on purpose: the other way round, the first refusal
    // would keep the remaining surfaces from being asked. With no active surface the result is
    // true and the request is settled.
    for (const Ref<NavMeshSurface>& surface : ActiveSurfaces())
        allStarted = surface->TryStartRebuild() && allStarted;
    return allStarted;
}

std::vector<Ref<NavMeshSurface>> NavigationController::ActiveSurfaces() const {
    std::vector<Ref<NavMeshSurface>> surfaces;
    const Ref<AdventureLevel> level = _adventureLevel.Get();
    if (!level || !level->Node())
        return surfaces;
    for (const Ref<NavMeshSurface>& surface : level->Node()->GetComponentsInChildren<NavMeshSurface>())
        if (surface->IsRunning())
            surfaces.push_back(surface);
    return surfaces;
}

} // namespace TansyBrook
