// A part of an adventure level that opens for good once its condition holds: its ground becomes walkable, its objects
// usable, and its fog lifts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adventures/areas/area_conditions.h"
#include "adventures/areas/tilemap_behaviour.h"
#include "runtime/objects/event.h"
#include "runtime/values/math.h"

namespace Engine {
class NavMeshZone;
}

namespace TansyBrook {

class IInteractable;

/// How a tile of an area becomes a piece of navigation floor: a polygon in the tile's plane, or without points a
/// hexagon of the radius. Its area number follows the lock.
struct NavMeshZoneConfiguration {
    void Apply(Engine::NavMeshZone& zone) const;

    std::vector<Vector2> Points;
    float Radius = 0.5f;
};

/// One area of a level, painted as a tile map; its id is its object's name.
class UnlockableArea final : public TilemapBehaviour {
public:
    /// The navigation areas of the area's tiles.
    static constexpr int UnlockedNavigationArea = 0;
    static constexpr int LockedNavigationArea = 3;

    /// Locks the area and then opens it once its condition holds, at once when it already does. Errors are logged.
    void Initialize();
    void SetLocked(bool locked);
    bool IsLocked() const { return _isLocked; }
    std::string Id() const;
    /// Resolves once Initialize has applied the first lock state.
    Task<> IfInitialized();
    /// Lays a navigation zone on the cell's tile object, locked while the area is; nothing for a cell without one.
    void MakeWalkable(Vector3Int cell);

    /// The area, after each SetLocked.
    Event<Ref<UnlockableArea>> LockStateChanged;

    /// While locked, all the area's fog is drawn lighter.
    bool Unfog = false;
    /// Without members, the condition components on the area's own object.
    Condition UnlockCondition;
    NavMeshZoneConfiguration ObstacleConfiguration;

private:
    const TaskSource<>& InitializationPromise();
    Task<> UnlockWhenSatisfied(Task<> satisfied);

    std::vector<Weak<IInteractable>> _interactableObjects;
    std::vector<Weak<Engine::NavMeshZone>> _navMeshZones;
    std::optional<TaskSource<>> _initializationPromise;
    Task<> _unlocking;
    bool _isLocked = true;
};

} // namespace TansyBrook
