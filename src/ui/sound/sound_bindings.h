#pragma once

#include "binding/scene/boolean_binding.h"
#include "engine/audio/sound_reference.h"
#include "engine/ui/events/handlers.h"

namespace TansyBrook {

/// Makes a sound whenever the bound value turns true, and when it is true to begin with.
class SoundBooleanBinding : public BooleanBinding {
public:
    SoundEventReference Sound;

private:
    void ApplyNewValue(bool value) override;
};

/// Makes a sound on a click while the bound value is true.
class SoundOnClickConditionalBinding : public BooleanBinding, public IPointerClickHandler {
public:
    void OnPointerClick(const Ref<PointerEventData>& event) override;

    SoundEventReference OnClickSound;

private:
    void ApplyNewValue(bool value) override { _curValue = value; }

    bool _curValue = false;
};

} // namespace TansyBrook
