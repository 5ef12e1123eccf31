/*
 * Registers the action's type, socket and tool key, and the enum's value names, for lookup at run
 * time, and defines the shared empty action.
 */
#include "adventures/character/character_action.h"

#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE_ENUM(CharacterActionType, None, Axe, Pickaxe, Pick, Fix, Machete, Hummer);

DESCRIBE(CharacterAction) {
    FIELD(ActionType);
    FIELD(Socket);
    FIELD(Prefab);
}

DESCRIBE(SkipApproach, Component) {}

const CharacterAction CharacterAction::Empty{};

} // namespace TansyBrook
