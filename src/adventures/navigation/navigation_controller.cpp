#include "adventures/navigation/navigation_controller.h"

#include <algorithm>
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
    for (const Ref<UnlockableArea>& area : areas)
        area->LockStateChanged.Subscribe(this, [this](const Ref<UnlockableArea>&) { _isUpdateRequired = true; });
    const Ref<AdventureLevel> level = _adventureLevel.Get();
    for (const Ref<DestructableObstacle>& obstacle : level->DestructableObstacles())
        ScheduleUpdateAfter(obstacle->IfDestroyed());
    for (const Ref<IInteractable>& interactable : level->InteractableObjects())
        if (const Ref<ActivatableQuestObject> questObject = interactable.As<ActivatableQuestObject>())
            ScheduleUpdateAfter(questObject->IfActivated());
    _isAreasSetUpPerformed = true;
    _isUpdateRequired = true;
    _areCellsPending = !TryLayAreaCells();
}

bool NavigationController::TryLayAreaCells() {
    // A level's services are made while its scene is still switched off, before its tile maps have made their
    // tiles' objects, which carry the areas' zones: the cells wait for the scene to run.
    const std::vector<Ref<UnlockableArea>> areas = _adventureLevelAreas->Areas();
    const std::vector<Ref<NavMeshSurface>> surfaces = Surfaces(true);
    const auto running = [](const Ref<Tilemap>& map) { return !map || map->IsRunning(); };
    if (std::ranges::any_of(surfaces, [](const Ref<NavMeshSurface>& surface) { return !surface->IsRunning(); }) ||
        std::ranges::any_of(areas, [&](const Ref<UnlockableArea>& area) { return !running(area->GetTilemap()); }))
        return false;
    for (const Ref<NavMeshSurface>& surface : surfaces) {
        const Ref<Tilemap> walkable = surface->Node()->GetComponent<Tilemap>();
        if (!walkable)
            continue;
        for (const Ref<UnlockableArea>& area : areas) {
            const Ref<Tilemap> cells = area->GetTilemap();
            if (!cells)
                continue;
            for (const Vector3Int& cell : cells->GetCellBounds().AllPositions())
                if (cells->HasTile(cell) && walkable->HasTile(cell))
                    area->MakeWalkable(cell);
        }
    }
    return true;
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
    if (_areCellsPending)
        _areCellsPending = !TryLayAreaCells();
    if (_isUpdateRequired && !_areCellsPending)
        _isUpdateRequired = !RunNavMeshUpdate();
}

bool NavigationController::RunNavMeshUpdate() {
    bool allStarted = true;
    for (const Ref<NavMeshSurface>& surface : Surfaces(false))
        allStarted = surface->TryStartRebuild() && allStarted;
    return allStarted;
}

std::vector<Ref<NavMeshSurface>> NavigationController::Surfaces(bool includeInactive) const {
    std::vector<Ref<NavMeshSurface>> surfaces;
    const Ref<AdventureLevel> level = _adventureLevel.Get();
    if (!level || !level->Node())
        return surfaces;
    for (const Ref<NavMeshSurface>& surface : level->Node()->GetComponentsInChildren<NavMeshSurface>(includeInactive))
        if (includeInactive || surface->IsRunning())
            surfaces.push_back(surface);
    return surfaces;
}

} // namespace TansyBrook
