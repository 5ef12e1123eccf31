#include "rooms/scene/characters.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SideCharacter, Component) {
    FIELD_AS("Name", NameData);
    FIELD_AS("Color", ColorData);
}

} // namespace TansyBrook
