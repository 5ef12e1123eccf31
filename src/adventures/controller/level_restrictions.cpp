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

/// The area with the id is open.
struct AdventureUnlockAreaRestrictionDef : RestrictionDef, IAdventureLevelRestriction {
    bool IsPasses() const override {
        const Ref<AdventureLevelAreas> areas = _areas;
        const Ref<UnlockableArea> area = areas ? areas->GetById(Id) : nullptr;
        return area && !area->IsLocked();
    }
    void InjectLevel(Container& levelContainer) override { _areas = levelContainer.TryResolve<AdventureLevelAreas>(); }

    std::string Id;

private:
    Weak<AdventureLevelAreas> _areas;
};
DESCRIBE(AdventureUnlockAreaRestrictionDef, RestrictionDef) {
    FIELD(Id);
}

/// The first interactable object named so is out of the fog and within the character's reach.
struct AdventureUnlockObjectRestrictionDef : RestrictionDef, IAdventureLevelRestriction {
    bool IsPasses() const override {
        const Ref<AdventureLevel> level = _level;
        if (!level)
            return false;
        for (const Ref<IInteractable>& object : level->InteractableObjects()) {
            const Ref<SceneObject> node = object->SceneObject();
            if (!node || node->Name() != Id)
                continue;
            // The fog answers only once it is laid; until then everything counts as fogged.
            const Ref<TileFogSystem> fog = _fog;
            if (fog && (!fog->IsInitialized() || fog->IsPositionInFog(node->Position())))
                return false;
            // A level without a character fails.
            const Ref<AdventureCharacterController> character = _character;
            return character && character->CanMoveTo(node->Position());
        }
        return false;
    }
    void InjectLevel(Container& levelContainer) override {
        _level = levelContainer.TryResolve<AdventureLevel>();
        _fog = levelContainer.TryResolve<TileFogSystem>();
        _character = levelContainer.TryResolve<AdventureCharacterController>();
    }

    std::string Id;

private:
    Weak<AdventureLevel> _level;
    Weak<TileFogSystem> _fog;
    Weak<AdventureCharacterController> _character;
};
DESCRIBE(AdventureUnlockObjectRestrictionDef, RestrictionDef) {
    FIELD(Id);
}

/// The first activatable object of the level with the id has been activated; none with it fails.
struct InteractRestrictionDef : RestrictionDef, IAdventureLevelRestriction {
    bool IsPasses() const override {
        const Ref<AdventureLevel> level = _level;
        if (!level)
            return false;
        for (const Ref<IInteractable>& object : level->InteractableObjects()) {
            const Ref<IActivatable> activatable = object.As<IActivatable>();
            if (activatable && activatable->Id() == Id)
                return activatable->IsActivated();
        }
        return false;
    }
    void InjectLevel(Container& levelContainer) override { _level = levelContainer.TryResolve<AdventureLevel>(); }

    std::string Id;

private:
    Weak<AdventureLevel> _level;
};
DESCRIBE(InteractRestrictionDef, RestrictionDef) {
    FIELD(Id);
}

} // namespace TansyBrook
