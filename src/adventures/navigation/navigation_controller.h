// Keeps the navigation mesh of an adventure level up to date: the area cells painted on the ground are given their
// areas once, and every surface rebuilds when an area's lock changes, an obstacle goes or a quest object is activated.
#pragma once

#include <vector>

#include "runtime/tasks/task.h"
#include "runtime/types/container.h"
#include "runtime/types/inject.h"

namespace Engine {
class NavMeshSurface;
}

namespace TansyBrook {

class ActivatableQuestObject;
class DestructableObstacle;
class AdventureLevel;
class AdventureLevelAreas;

/// One a level, made by the level's container.
class NavigationController final : public ITickable {
public:
    /// Once, when the level's services are ready: makes the cells of every area that the ground paints walkable (or
    /// locked, as the area is), at once or as soon as the level's scene runs, and starts listening for changes. A
    /// second call throws std::logic_error.
    void Initialize();
    /// Asks for a rebuild in the next tick.
    void ScheduleNavMeshUpdate();
    /// Runs a pending rebuild, once the areas' cells are laid; one that a surface refused is asked again in the next
    /// tick.
    void Tick() override;
    /// Asks every active surface of the level to rebuild; true only when all of them started.
    bool RunNavMeshUpdate();

    bool IsAreasSetUpPerformed() const { return _isAreasSetUpPerformed; }
    bool IsUpdateRequired() const { return _isUpdateRequired; }

private:
    /// The level's surfaces, only the running ones unless asked.
    std::vector<Ref<Engine::NavMeshSurface>> Surfaces(bool includeInactive) const;
    /// Gives each area's cells that the ground paints their zones, once the level's scene runs; false until then.
    bool TryLayAreaCells();
    /// Once the promise resolves; one cancelled with the level asks for nothing.
    Task<> ScheduleUpdateAfter(Task<> promise);
    /// A mended bridge opens a way.
    Task<> UpdateOnceActivated(Ref<ActivatableQuestObject> questObject);
    Task<> UpdateOnceDestroyed(Ref<DestructableObstacle> obstacle);

    Inject<AdventureLevel> _adventureLevel;
    Inject<AdventureLevelAreas> _adventureLevelAreas;
    bool _isAreasSetUpPerformed = false;
    bool _isUpdateRequired = false;
    bool _areCellsPending = false;
};

} // namespace TansyBrook
