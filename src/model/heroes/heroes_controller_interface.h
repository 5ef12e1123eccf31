// What the game asks of the characters that stand in the scene; the heroes bind it.
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The characters of a scene, as a cutscene or a change of mode switches them.
class IHeroesController : public virtual Object {
public:
    /// Switches the characters' own doings on or off.
    virtual void SetAIActivity(bool isActive) = 0;
    void SetAI(bool isEnabled) { SetAIActivity(isEnabled); }
    /// Takes away what a cutscene put in their hands; what they carry for good stays.
    virtual void ClearSockets() = 0;
    /// Shows or hides every character in the scene.
    virtual void SetEnabled(bool isEnabled) = 0;
};

/// The characters of the cottage: which of them stand in it, and where they stood.
class IHeroesStage : public virtual Object {
public:
    /// Brings in each character whose time has come, at the place it was last seen, and takes away the others.
    virtual void UpdateVisibility() = 0;
    /// Takes every character away, its place written down first.
    virtual void UnspawnAll() = 0;
    /// Writes down where every character in the scene stands.
    virtual void Save() = 0;
    /// Puts every character's animation back under its own state machine, as a cutscene starts.
    virtual void ClearAnimatorSlots() = 0;
};

} // namespace TansyBrook
