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
    for (const Ref<NavMeshSurface>& surface : ActiveSurfaces()) {
        const Ref<Tilemap> walkable = surface->Node()->GetComponent<Tilemap>();
        if (!walkable)
            continue;
        for (const Ref<UnlockableArea>& area : _adventureLevelAreas->Areas()) {
            const Ref<Tilemap> areaMap = area->GetTilemap();
            if (!areaMap)
                continue;
            for (const Vector3Int& cell : areaMap->GetCellBounds().AllPositions()) {
                if (areaMap->HasTile(cell) && walkable->HasTile(cell))
                    area->MakeWalkable(cell);
            }
        }
    }
    for (const Ref<UnlockableArea>& area : _adventureLevelAreas->Areas())
        area->LockStateChanged.Subscribe(this, &NavigationController::ScheduleNavMeshUpdate);
    // A destroyed obstacle's zone of locked ground goes with its object.
    for (const Ref<DestructableObstacle>& obstacle : _adventureLevel->DestructableObstacles())
        UpdateOnceDestroyed(obstacle);
    for (const Ref<IInteractable>& interactable : _adventureLevel->InteractableObjects()) {
        if (const Ref<ActivatableQuestObject> questObject = interactable.As<ActivatableQuestObject>())
            UpdateOnceActivated(questObject);
    }
    _isAreasSetUpPerformed = true;
    _isUpdateRequired = true;
}

Task<> NavigationController::UpdateOnceActivated(Ref<ActivatableQuestObject> questObject) {
    co_await questObject->IfActivated();
    ScheduleNavMeshUpdate();
}

Task<> NavigationController::UpdateOnceDestroyed(Ref<DestructableObstacle> obstacle) {
    co_await obstacle->IfDestroyed();
    ScheduleNavMeshUpdate();
}

void NavigationController::ScheduleNavMeshUpdate() {
    _isUpdateRequired = true;
}

void NavigationController::Tick() {
    if (_isUpdateRequired)
        _isUpdateRequired = !RunNavMeshUpdate();
}

bool NavigationController::RunNavMeshUpdate() {
    bool allStarted = true;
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
