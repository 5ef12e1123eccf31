// Conditions of adventure quests that read the loaded level's objects.
#pragma once

#include <string>

#include "defs/restriction_def.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// A condition that reads objects of the loaded level. The level's container hands them over each time a level is
/// built; before the first, or once that level has gone, the condition fails.
class IAdventureLevelRestriction : public virtual Object {
public:
    virtual void InjectLevel(Container& levelContainer) = 0;
};

class AdventureCharacterController;
class AdventureLevel;
class AdventureLevelAreas;
class TileFogSystem;

/// The area with the id is open.
struct AdventureUnlockAreaRestrictionDef : RestrictionDef, IAdventureLevelRestriction {
    bool IsPasses() const override;
    void InjectLevel(Container& levelContainer) override;

    std::string Id;

private:
    Weak<AdventureLevelAreas> _areas;
};

/// The first interactable object named so is out of the fog and within the character's reach.
struct AdventureUnlockObjectRestrictionDef : RestrictionDef, IAdventureLevelRestriction {
    bool IsPasses() const override;
    void InjectLevel(Container& levelContainer) override;

    std::string Id;

private:
    Weak<AdventureLevel> _level;
    Weak<TileFogSystem> _fog;
    Weak<AdventureCharacterController> _character;
};

/// The first activatable object of the level with the id has been activated; none with it fails.
struct InteractRestrictionDef : RestrictionDef, IAdventureLevelRestriction {
    bool IsPasses() const override;
    void InjectLevel(Container& levelContainer) override;

    std::string Id;

private:
    Weak<AdventureLevel> _level;
};

} // namespace TansyBrook
