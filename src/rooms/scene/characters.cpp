/*
 * Finds who speaks for a character in a cutscene: the speaker component on its object, and the
 * object where its lines are heard.
 */
#include "rooms/scene/characters.h"

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

Ref<ISpeaker> ICharacter::Speaker() const {
    // ICharacter does not derive from Component, so this casts across to the other base of the
    // concrete class; a character that is no component has no speaker.
    const auto component = dynamic_cast<const Component*>(this);
    if (!component)
        return nullptr;
    const Ref<SceneObject> node = component->Node();
    return node ? node->GetComponent<ISpeaker>() : nullptr;
}

DESCRIBE(SideCharacter, Component) {
    FIELD_AS("Name", NameData);
    FIELD_AS("Color", ColorData);
    FIELD(Hero);
}

void SideCharacter::OnCreate() {
    // The qualified name skips the override in this class, which would only return the still empty
    // _speaker.
    _speaker = ICharacter::Speaker();
    if (!Ref<ISpeaker>(_speaker))
        Log::Error("Failed to find Speaker on Side Charater.");
}

// Each missing link falls back to the object passed in: no side character on it, no hero set, no
// stage service, or a hero who is not on stage. Null therefore gives null.
Ref<SceneObject> SpeakingObject(const Ref<SceneObject>& character) {
    const Ref<SideCharacter> side = character ? character->GetComponent<SideCharacter>() : nullptr;
    if (!side || !side->Hero)
        return character;
    const auto heroes = ServiceLocatorHack::TryResolve<IHeroesOnStage>();
    const Ref<SceneObject> hero = heroes ? heroes->OnStage(*side->Hero) : nullptr;
    return hero ? hero : character;
}

} // namespace TansyBrook
