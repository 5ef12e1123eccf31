/*
 * Turns presses and releases into sound events. A release is first sorted by whether it happened
 * over the object that was pressed. SoundOnClick then picks at most one sound from its flags and
 * custom events, while SoundOnClickCustom plays its own event or nothing.
 */
#include "ui/sound/sound_on_click.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

namespace TansyBrook {

using namespace SoundIds;

namespace {

bool IsCustom(const SoundEventReference& sound) {
    // The empty event counts as no custom sound, so choosing it brings back the common one instead
    // of silence.
    return sound.IsValid() && sound.Id() != EVENTS::EMPTYEVENT;
}

bool IsOnPressedObject(const PointerEventData& event) {
    // Compares the exact objects hit, so a release over another part of the same button counts as
    // elsewhere.
    return event.CurrentRaycast.Node == event.PressRaycast.Node;
}

} // namespace

DESCRIBE(SoundOnClick, Component) {
    FIELD(IsPlayingDownSound);
    FIELD(IsPlayingUpSound);
    FIELD(IsPlayingUpWithCustom);
    FIELD(IsPlayingUpWithinButton);
    FIELD(IsPlayingUpOnButton);
    FIELD(DownCustomSound);
    FIELD(UpCustomSound);
}

void SoundOnClick::OnPointerDownSilent() {
    if (IsPlayingDownSound)
        SoundEngine::PostEvent(IsCustom(DownCustomSound) ? DownCustomSound.Id() : EVENTS::UICOMMON_BUTTONDOWN, Node());
}

void SoundOnClick::OnPointerUp(const Ref<PointerEventData>& event) {
    PlayUpSound(IsOnPressedObject(*event));
}

void SoundOnClick::PlayUpSound(bool isOnButton) {
    if (!IsPlayingUpSound)
        return;
    // A custom sound on the button comes before the flags. Otherwise IsPlayingUpWithinButton
    // decides: while it is on, the common sound is for releases elsewhere only. The other two
    // flags matter once it is off: IsPlayingUpOnButton then gives the common sound on the button,
    // and IsPlayingUpWithCustom gives it elsewhere if there is a custom sound.
    const bool isCustom = IsCustom(UpCustomSound);
    if (isCustom && isOnButton)
        SoundEngine::PostEvent(UpCustomSound, Node());
    else if (isOnButton ? IsPlayingUpOnButton && !IsPlayingUpWithinButton
                        : IsPlayingUpWithinButton || (isCustom && IsPlayingUpWithCustom))
        SoundEngine::PostEvent(EVENTS::UICOMMON_BUTTONUP, Node());
}

DESCRIBE(SoundOnClickCustom, Component) {
    FIELD(OnClickDownSound);
    FIELD(OnClickUpSound);
}

void SoundOnClickCustom::OnPointerDown(const Ref<PointerEventData>&) {
    SoundEngine::PostEvent(OnClickDownSound, Node());
}

void SoundOnClickCustom::OnPointerUp(const Ref<PointerEventData>& event) {
    if (IsOnPressedObject(*event))
        SoundEngine::PostEvent(OnClickUpSound, Node());
}

} // namespace TansyBrook
