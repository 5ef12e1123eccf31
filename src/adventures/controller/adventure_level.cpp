#include "adventures/controller/adventure_level.h"

#include <fmt/format.h>

#include "adventures/interactions/interactable.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

AdventureLevelAreas::AdventureLevelAreas(Ref<SceneObject> levelRoot) {
    // TODO(adventures/areas): collect the UnlockableArea components of levelRoot's active objects, in hierarchy order.
    (void)levelRoot;
}

void AdventureLevelAreas::Initialize() {
    // TODO(adventures/areas): UnlockableArea::Initialize of every area, in order.
}

std::vector<Ref<UnlockableArea>> AdventureLevelAreas::Areas() const {
    std::vector<Ref<UnlockableArea>> areas;
    for (const Weak<UnlockableArea>& area : _areas) {
        if (const Ref<UnlockableArea> alive = area)
            areas.push_back(alive);
    }
    return areas;
}

Ref<UnlockableArea> AdventureLevelAreas::GetById(const std::string& id) const {
    // TODO(adventures/areas): the first area whose object's name equals the id.
    (void)id;
    return nullptr;
}

Ref<UnlockableArea> AdventureLevelAreas::GetByPoint(Vector3 position) const {
    // TODO(adventures/areas): the first area whose tile map has a tile in the cell that holds the position.
    (void)position;
    return nullptr;
}

std::string AdventureLevel::GetAreaContext(Vector3 position) const {
    // TODO(adventures/areas): "area_" followed by the id of _areas->GetByPoint(position), when there is one.
    return fmt::format("pos_({:.1f};{:.1f})", position.x, position.z);
}

std::vector<Ref<IInteractable>> AdventureLevel::InteractableObjects() const {
    std::vector<Ref<IInteractable>> objects;
    for (const Weak<IInteractable>& object : _interactableObjects) {
        if (const Ref<IInteractable> alive = object)
            objects.push_back(alive);
    }
    return objects;
}

std::vector<Ref<DestructableObstacle>> AdventureLevel::DestructableObstacles() const {
    std::vector<Ref<DestructableObstacle>> obstacles;
    for (const Weak<DestructableObstacle>& obstacle : _destructableObstacles) {
        if (const Ref<DestructableObstacle> alive = obstacle)
            obstacles.push_back(alive);
    }
    return obstacles;
}

std::vector<Ref<DestructableObstacle>> AdventureLevel::GetDestructables() const {
    return Node()->GetComponentsInChildren<DestructableObstacle>();
}

void AdventureLevel::Construct(Ref<AdventureLevelAreas> areas) {
    _areas = std::move(areas);
    _interactableObjects.clear();
    for (const Ref<IInteractable>& object : Node()->GetComponentsInChildren<IInteractable>(true))
        _interactableObjects.emplace_back(object);
    _destructableObstacles.clear();
    for (const Ref<DestructableObstacle>& obstacle : GetDestructables())
        _destructableObstacles.emplace_back(obstacle);
}

DESCRIBE(AdventureLevel, Component) {}

} // namespace TansyBrook
