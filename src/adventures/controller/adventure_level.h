// The root of an adventure level: the objects the player can use, the areas that open, and the names of places that
// resource operations carry.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class DestructableObstacle;
class IInteractable;
class UnlockableArea;

/// Where something happened in a level, for the context of its resource, reward and item operations.
class IAdventureLevelUtility : public virtual Object {
public:
    /// "area_" and the area's id inside an area, else "pos_(x;z)" with one decimal each.
    virtual std::string GetAreaContext(Vector3 position) const = 0;
};

/// The unlockable areas of a level, in hierarchy order; an area's id is the name of its object.
class AdventureLevelAreas final : public virtual Object {
public:
    /// Those of the level's active objects, collected when it is made.
    explicit AdventureLevelAreas(Ref<SceneObject> levelRoot);

    /// Readies every area, in order.
    void Initialize();
    std::vector<Ref<UnlockableArea>> Areas() const;
    /// The first area whose object is named exactly so; none when there is none.
    Ref<UnlockableArea> GetById(const std::string& id) const;
    /// The first area whose tile map has a tile in the cell of the position; none outside them all.
    Ref<UnlockableArea> GetByPoint(Vector3 position) const;

private:
    std::vector<Weak<UnlockableArea>> _areas;
};

/// On the root object of a level scene.
class AdventureLevel final : public Component, public IAdventureLevelUtility {
public:
    std::string GetAreaContext(Vector3 position) const override;

    /// Every interactable component below the root, inactive objects included, as the level was when injected; those
    /// destroyed since are left out.
    std::vector<Ref<IInteractable>> InteractableObjects() const;
    /// None until the level is injected.
    const Ref<AdventureLevelAreas>& Areas() const { return _areas; }

    /// Collects the objects and takes the level's areas, which the level's container calls once.
    void Construct(Ref<AdventureLevelAreas> areas);

    /// The obstacles of the level's active objects as the level was when injected, in hierarchy order; those destroyed
    /// since are left out.
    std::vector<Ref<DestructableObstacle>> DestructableObstacles() const;
    /// The obstacles of the level's active objects now, collected anew.
    std::vector<Ref<DestructableObstacle>> GetDestructables() const;

private:
    std::vector<Weak<IInteractable>> _interactableObjects;
    std::vector<Weak<DestructableObstacle>> _destructableObstacles;
    Ref<AdventureLevelAreas> _areas;
};

} // namespace TansyBrook
