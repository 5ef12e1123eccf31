/*
 * Keeps an area locked until its condition's promise resolves, then opens it. Initialize gathers
 * the objects, applies the lock and starts the wait; SetLocked carries each change to the
 * navigation zones, the interactable objects and the listeners. MakeWalkable adds zones at any
 * time, in the current lock state.
 */
#include "adventures/areas/unlockable_area.h"

#include <algorithm>

#include "adventures/interactions/interactable.h"
#include "core/logging/log.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// The zone's area number is left to the caller, because it follows the lock and not this
// configuration.
void NavMeshZoneConfiguration::Apply(NavMeshZone& zone) const {
    zone.Points = Points;
    zone.Radius = Radius;
}

DESCRIBE(NavMeshZoneConfiguration) {
    FIELD(Points);
    FIELD(Radius);
}

std::string UnlockableArea::Id() const {
    const Ref<SceneObject> node = Node();
    return node ? node->Name() : std::string();
}

// Made on first use, so those who ask before Initialize wait on the same promise it resolves.
const TaskSource<>& UnlockableArea::InitializationPromise() {
    if (!_initializationPromise)
        _initializationPromise.emplace();
    return *_initializationPromise;
}

Task<> UnlockableArea::IfInitialized() {
    return InitializationPromise().GetTask();
}

void UnlockableArea::Initialize() {
    Log::Guard([this] {
        // Cleared and filled before SetLocked, which walks this list; a repeated call thus adds no
        // duplicates.
        _interactableObjects.clear();
        for (const Ref<IInteractable>& object : Node()->GetComponentsInChildren<IInteractable>())
            _interactableObjects.emplace_back(object);
        if (UnlockCondition.IsEmpty()) {
            std::vector<Weak<AbstractConditionBehaviour>> own;
            for (const Ref<AbstractConditionBehaviour>& condition : Node()->GetComponents<AbstractConditionBehaviour>())
                own.emplace_back(condition);
            UnlockCondition.Init(std::move(own));
        }
        // Locking comes before the wait, since a condition that already holds may open the area at
        // once and a later lock would close it again.
        SetLocked(true);
        _unlocking = UnlockWhenSatisfied(UnlockCondition.IfSatisfied());
        // Resolved last, so an error thrown earlier leaves it pending.
        InitializationPromise().SetResult();
    });
}

Task<> UnlockableArea::UnlockWhenSatisfied(Task<> satisfied) {
    // A condition that can never hold ends cancelled, and the area stays locked.
    co_await satisfied;
    // An area opened already (by the testers' command) is not announced twice.
    if (_isLocked)
        SetLocked(false);
}

void UnlockableArea::SetLocked(bool locked) {
    // Set first and announced last, so listeners find the flag, the zones and the objects already
    // in agreement. The event is raised even when the state is unchanged.
    _isLocked = locked;
    const int area = locked ? LockedNavigationArea : UnlockedNavigationArea;
    for (const Weak<NavMeshZone>& zone : _navMeshZones) {
        if (const Ref<NavMeshZone> alive = zone)
            alive->Area = area;
    }
    for (const Weak<IInteractable>& object : _interactableObjects) {
        if (const Ref<IInteractable> alive = object)
            alive->SetIsInteractable(!locked);
    }
    LockStateChanged.Raise(this);
}

void UnlockableArea::MakeWalkable(Vector3Int cell) {
    const Ref<Engine::Tilemap> tilemap = GetTilemap();
    const Ref<SceneObject> tile = tilemap ? tilemap->GetInstantiatedObject(cell) : nullptr;
    if (!tile)
        return;
    const Ref<NavMeshZone> zone = tile->AddComponent<NavMeshZone>();
    ObstacleConfiguration.Apply(*zone);
    // SetLocked reaches only zones already listed, so a new one takes the present state here and
    // is listed for later changes. Each call adds another zone, even for the same cell.
    zone->Area = _isLocked ? LockedNavigationArea : UnlockedNavigationArea;
    _navMeshZones.emplace_back(zone);
}

DESCRIBE(UnlockableArea, TilemapBehaviour) {
    FIELD(Unfog);
    FIELD(UnlockCondition);
    FIELD(ObstacleConfiguration);
}

} // namespace TansyBrook
