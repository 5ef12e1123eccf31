/*
 * Turns the action name sent by an animation into a sound event posted on the character's own
 * object, provided the character's position or a loaded adventure lets it be heard.
 */
#include "heroes/speech/hero_sounds.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "model/adventures/adventure_level_presence.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

DESCRIBE(ActionSound) {
    FIELD(action);
    FIELD(soundEvent);
}

DESCRIBE(HeroSounds, Component) {
    FIELD(actionSounds);
    COMMAND(AnimationActionSound);
}

void HeroSounds::AnimationActionSound(std::string action) {
    if (action.empty() || CheckSoundsMustBeIgnored())
        return;
    const auto found = std::ranges::find(actionSounds, action, &ActionSound::action);
    // Only the first match counts: if two entries share an action and the first has no valid
    // event, the second is not tried.
    if (found != actionSounds.end() && found->soundEvent.IsValid())
        SoundEngine::PostEvent(found->soundEvent.Id(), Ref<SceneObject>(Node()));
}

bool HeroSounds::CheckSoundsMustBeIgnored() const {
    const Ref<HeroVolumeManager> volumes = VolumeManager.Get();
    // With no volume manager this test fails just as it does outside the volumes, which leaves the
    // decision to the adventure check.
    if (volumes && volumes->GetVolume(Node()->Position()))
        return false;
    // An adventure's characters are heard wherever they walk.
    return !(_adventures && _adventures->IsAdventureLoaded());
}

} // namespace TansyBrook
