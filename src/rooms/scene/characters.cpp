#include "rooms/scene/characters.h"

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

Ref<ISpeaker> ICharacter::Speaker() const {
    const auto component = dynamic_cast<const Component*>(this);
    if (!component)
        return nullptr;
    const Ref<SceneObject> node = component->Node();
    return node ? node->GetComponent<ISpeaker>() : nullptr;
}

DESCRIBE(SideCharacter, Component) {
    FIELD_AS("Name", NameData);
    FIELD_AS("Color", ColorData);
}

void SideCharacter::OnCreate() {
    _speaker = ICharacter::Speaker();
    if (!Ref<ISpeaker>(_speaker))
        Log::Error("Failed to find Speaker on Side Charater.");
}

} // namespace TansyBrook
