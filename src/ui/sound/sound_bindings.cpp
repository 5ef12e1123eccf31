/*
 * Posts a sound when a bound boolean allows it, either as the value arrives or at a later click.
 */
#include "ui/sound/sound_bindings.h"

#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

DESCRIBE(SoundBooleanBinding, BooleanBinding) {
    FIELD(Sound);
}

void SoundBooleanBinding::ApplyNewValue(bool value) {
    if (value)
        SoundEngine::PostEvent(Sound, Node());
}

DESCRIBE(SoundOnClickConditionalBinding, BooleanBinding) {
    FIELD(OnClickSound);
}

void SoundOnClickConditionalBinding::OnPointerClick(const Ref<PointerEventData>&) {
    // Starts out false, so a click before the binding has delivered a value is silent.
    if (_curValue)
        SoundEngine::PostEvent(OnClickSound, Node());
}

} // namespace TansyBrook
