/*
 * Each condition answers from live state and fails when the level or the object it asks about is
 * absent. The first looks the controller up at each test, while the other three read weak
 * references that InjectLevel fills from a level's container. InjectLevel therefore has to run
 * before they can pass, and a later call replaces what an earlier one stored.
 */
#include "adventures/controller/level_restrictions.h"

#include "adventures/areas/unlockable_area.h"
#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/fog/tile_fog_system.h"
#include "adventures/interactions/interactable.h"
#include "core/service_locator.h"
#include "defs/adventures/adventures_def.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// A level is loaded and it is the adventure's; the controller is looked up at each test.
struct AdventureActiveRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<AdventureController> controller = ServiceLocatorHack::TryResolve<AdventureController>();
        if (!controller || !controller->IsAdventureLoaded())
            return false;
        const Ref<AdventureData> current = controller->CurrentAdventure();
        return current && current->Def->Id == Id;
    }

    std::string Id;
};
DESCRIBE(AdventureActiveRestrictionDef, RestrictionDef) {
    FIELD(Id);
}

bool AdventureUnlockAreaRestrictionDef::IsPasses() const {
    // The local reference keeps the areas alive through the test and is null once they are gone.
    const Ref<AdventureLevelAreas> areas = _areas;
    const Ref<UnlockableArea> area = areas ? areas->GetById(Id) : nullptr;
    return area && !area->IsLocked();
}

void AdventureUnlockAreaRestrictionDef::InjectLevel(Container& levelContainer) {
    _areas = levelContainer.TryResolve<AdventureLevelAreas>();
}
DESCRIBE(AdventureUnlockAreaRestrictionDef, RestrictionDef) {
    FIELD(Id);
}

// The first object whose node has the name decides: when it is fogged or out of reach, later ones
// of the same name are not tried.
bool AdventureUnlockObjectRestrictionDef::IsPasses() const {
    const Ref<AdventureLevel> level = _level;
    if (!level)
        return false;
    for (const Ref<IInteractable>& object : level->InteractableObjects()) {
        const Ref<SceneObject> node = object->SceneObject();
        if (!node || node->Name() != Id)
            continue;
        // The fog answers only once it is laid; until then everything counts as fogged.
        const Ref<TileFogSystem> fog = _fog;
        // A level without a fog system skips this test, so there only reach counts.
        if (fog && (!fog->IsInitialized() || fog->IsPositionInFog(node->Position())))
            return false;
        // A level without a character fails.
        const Ref<AdventureCharacterController> character = _character;
        return character && character->CanMoveTo(node->Position());
    }
    return false;
}

// All three are replaced together, so a test never mixes references from two calls.
void AdventureUnlockObjectRestrictionDef::InjectLevel(Container& levelContainer) {
    _level = levelContainer.TryResolve<AdventureLevel>();
    _fog = levelContainer.TryResolve<TileFogSystem>();
    _character = levelContainer.TryResolve<AdventureCharacterController>();
}
DESCRIBE(AdventureUnlockObjectRestrictionDef, RestrictionDef) {
    FIELD(Id);
}

bool InteractRestrictionDef::IsPasses() const {
    const Ref<AdventureLevel> level = _level;
    if (!level)
        return false;
    for (const Ref<IInteractable>& object : level->InteractableObjects()) {
        // Interactable objects that are not activatable give null here and are passed over.
        const Ref<IActivatable> activatable = object.As<IActivatable>();
        if (activatable && activatable->Id() == Id)
            return activatable->IsActivated();
    }
    return false;
}

void InteractRestrictionDef::InjectLevel(Container& levelContainer) {
    _level = levelContainer.TryResolve<AdventureLevel>();
}
DESCRIBE(InteractRestrictionDef, RestrictionDef) {
    FIELD(Id);
}

} // namespace TansyBrook
