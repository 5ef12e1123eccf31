/*
 * Gathers a level's areas, interactable objects and obstacles from the scene hierarchy and answers
 * questions about them. The lists hold weak references, so they keep no object alive, and each
 * getter builds a fresh list of those that remain. AdventureLevelAreas collects its areas when
 * made and readies them in Initialize; AdventureLevel receives it in Construct, before which its
 * own lists are empty and places are named by coordinates alone.
 */
#include "adventures/controller/adventure_level.h"

#include <fmt/format.h>

#include "adventures/areas/tilemap_utils.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/interactions/interactable.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

AdventureLevelAreas::AdventureLevelAreas(Ref<SceneObject> levelRoot) {
    // An area whose object is inactive at this moment stays out for the level's lifetime, even if
    // it is activated later.
    for (const Ref<UnlockableArea>& area : levelRoot->GetComponentsInChildren<UnlockableArea>())
        _areas.emplace_back(area);
}

void AdventureLevelAreas::Initialize() {
    // Areas() returns strong references in a separate list, so each area stays alive while the
    // loop readies it.
    for (const Ref<UnlockableArea>& area : Areas())
        area->Initialize();
}

std::vector<Ref<UnlockableArea>> AdventureLevelAreas::Areas() const {
    std::vector<Ref<UnlockableArea>> areas;
    for (const Weak<UnlockableArea>& area : _areas) {
        // A reference to a destroyed object converts to null and is skipped; the dead entry itself
        // stays in the field.
        if (const Ref<UnlockableArea> alive = area)
            areas.push_back(alive);
    }
    return areas;
}

Ref<UnlockableArea> AdventureLevelAreas::GetById(const std::string& id) const {
    for (const Ref<UnlockableArea>& area : Areas()) {
        if (area->Id() == id)
            return area;
    }
    return nullptr;
}

Ref<UnlockableArea> AdventureLevelAreas::GetByPoint(Vector3 position) const {
    for (const Ref<UnlockableArea>& area : Areas()) {
        const Ref<Tilemap> tilemap = area->GetTilemap();
        // An area without a tile map is passed over here, though GetById still finds it.
        if (tilemap && TilemapUtils::IsOverlap(*tilemap, position))
            return area;
    }
    return nullptr;
}

std::string AdventureLevel::GetAreaContext(Vector3 position) const {
    // The areas are null until Construct has run, which leads to the coordinate form just as a
    // point outside every area does.
    if (const Ref<UnlockableArea> area = _areas ? _areas->GetByPoint(position) : nullptr)
        return "area_" + area->Id();
    // Height is left out: (3.14, 2, -7.26) becomes "pos_(3.1;-7.3)".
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
    // Searches the hierarchy at each call, so unlike the stored list it includes obstacles
    // activated since Construct.
    return Node()->GetComponentsInChildren<DestructableObstacle>();
}

void AdventureLevel::Construct(Ref<AdventureLevelAreas> areas) {
    _areas = std::move(areas);
    // Emptied first, so that another call would replace the entries rather than double them.
    _interactableObjects.clear();
    for (const Ref<IInteractable>& object : Node()->GetComponentsInChildren<IInteractable>(true))
        _interactableObjects.emplace_back(object);
    _destructableObstacles.clear();
    // Inactive obstacles are missing from this list, whereas the interactable objects above
    // include inactive ones.
    for (const Ref<DestructableObstacle>& obstacle : GetDestructables())
        _destructableObstacles.emplace_back(obstacle);
}

DESCRIBE(AdventureLevel, Component) {}

} // namespace TansyBrook
