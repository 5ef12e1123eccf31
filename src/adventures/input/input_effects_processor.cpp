/*
 * Plays the tap effects on and under the pressed object, found through the same
 * PressedInteractableObject as the character's input, so both act on one object.
 */
#include "adventures/input/input_effects_processor.h"

#include "adventures/input/character_input_processor.h"
#include "engine/scene/scene_object.h"
#include "view/interaction/user_interaction_effect.h"

namespace TansyBrook {

void InputEffectsProcessor::OnPointerClick(const Ref<PointerEventData>& event) {
    const Ref<SceneObject> pressed = PressedInteractableObject(*event);
    if (!pressed)
        return;
    for (const Ref<UserInteractionEffect>& effect : pressed->GetComponentsInChildren<UserInteractionEffect>())
        effect->Play();
}

} // namespace TansyBrook
