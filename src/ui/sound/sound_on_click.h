#pragma once

#include "engine/audio/sound_reference.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace TansyBrook {

/// The sounds of a button. By default a tap makes the down sound alone, and a press that is let go somewhere else
/// makes the up sound as well.
class SoundOnClick : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>&) override { OnPointerDownSilent(); }
    void OnPointerUp(const Ref<PointerEventData>& event) override;
    /// The same sounds for a press, and for a release on the button, that no pointer made.
    void OnPointerDownSilent();
    void OnPointerUpSilent() { PlayUpSound(true); }

    bool IsPlayingDownSound = true;
    bool IsPlayingUpSound = true;
    /// With a custom up sound, a release elsewhere makes the common one.
    bool IsPlayingUpWithCustom = false;
    /// A release elsewhere makes the common up sound, and one on the button does not.
    bool IsPlayingUpWithinButton = true;
    bool IsPlayingUpOnButton = true;
    SoundEventReference DownCustomSound;
    SoundEventReference UpCustomSound;

private:
    void PlayUpSound(bool isOnButton);
};

/// One sound for a press and another for a release on the pressed object, with no common ones.
class SoundOnClickCustom : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;

    SoundEventReference OnClickDownSound;
    SoundEventReference OnClickUpSound;
};

} // namespace TansyBrook
