/*
 * Posts the sound event on this component's own node, so that nothing is needed from the window
 * that asked for it.
 */
#include "ui/windows/sound_player.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

DESCRIBE(SoundPlayer, Component) {}

Task<> SoundPlayer::Play(uint32_t eventId, float delay) {
    if (delay > 0)
        co_await Delay(delay);
    SoundEngine::PostEvent(eventId, Node());
}

} // namespace TansyBrook
