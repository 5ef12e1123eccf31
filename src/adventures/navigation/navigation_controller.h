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
    /// locked, as the area is) and starts listening for changes. A second call throws std::logic_error.
    void Initialize();
    /// Asks for a rebuild in the next tick.
    void ScheduleNavMeshUpdate();
    /// Runs a pending rebuild; one that a surface refused is asked again in the next tick.
    void Tick() override;
    /// Asks every active surface of the level to rebuild; true only when all of them started.
    bool RunNavMeshUpdate();

    bool IsAreasSetUpPerformed() const { return _isAreasSetUpPerformed; }
    bool IsUpdateRequired() const { return _isUpdateRequired; }

private:
    std::vector<Ref<Engine::NavMeshSurface>> ActiveSurfaces() const;
    /// Once the promise resolves; one cancelled with the level asks for nothing.
    Task<> ScheduleUpdateAfter(Task<> promise);
    /// A mended bridge opens a way.
    Task<> UpdateOnceActivated(Ref<ActivatableQuestObject> questObject);
    Task<> UpdateOnceDestroyed(Ref<DestructableObstacle> obstacle);

    Inject<AdventureLevel> _adventureLevel;
    Inject<AdventureLevelAreas> _adventureLevelAreas;
    bool _isAreasSetUpPerformed = false;
    bool _isUpdateRequired = false;
};

} // namespace TansyBrook
