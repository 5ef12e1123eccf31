// The sounds of a character's animations: steps, voices and props, heard only where the player can see the character.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_reference.h"
#include "engine/scene/component.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HeroVolumeManager;
class IAdventureLevelPresence;

/// The event an animation's action makes heard.
struct ActionSound {
    /// As the animation's event names it.
    std::string action;
    SoundEventReference soundEvent;
};

/// Its animations' events call AnimationActionSound with an action's name.
class HeroSounds final : public Component {
public:
    /// Posts the first entry of the action on the character's object; an entry without an event stays silent.
    void AnimationActionSound(std::string action);
    /// Outside every hero volume, unless an adventure level is loaded.
    bool CheckSoundsMustBeIgnored() const;

    std::vector<ActionSound> actionSounds;
    OptionalInject<HeroVolumeManager> VolumeManager;

private:
    OptionalInject<IAdventureLevelPresence> _adventures;
};

} // namespace TansyBrook
