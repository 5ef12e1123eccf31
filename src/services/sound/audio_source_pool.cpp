/*
 * Fills a pool with audio components on one scene object and hands them out in rotation, whether
 * or not the next one is still playing.
 */
#include "services/sound/audio_source_pool.h"

#include "engine/scene/scene_object.h"

namespace TansyBrook {

AudioSourcePool::AudioSourcePool(int size, const std::string& bus, SceneObject& object) {
    for (int index = 0; index < size; ++index) {
        const Ref<AudioSource> source = object.AddComponent<AudioSource>();
        source->Bus = bus;
        Add(source);
    }
}

Ref<AudioSource> AudioSourcePool::Get() {
    if (_audioSources.empty())
        throw std::logic_error("The pool has no audio sources");
    // Starting from -1, three sources give 0, 1, 2, then 0 again.
    _lastUsedIdx = (_lastUsedIdx + 1) % std::ssize(_audioSources);
    return _audioSources[_lastUsedIdx];
}

} // namespace TansyBrook
