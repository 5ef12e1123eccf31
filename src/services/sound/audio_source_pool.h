#pragma once

#include "engine/audio/audio_source.h"

#include <vector>

namespace TansyBrook {

/// Hands out audio sources in turn, starting with the first.
class AudioSourcePool {
public:
    /// Adds `size` sources on that bus to the object.
    AudioSourcePool(int size, const std::string& bus, SceneObject& object);

    const std::vector<Weak<AudioSource>>& Sources() const { return _audioSources; }
    /// Throws when the pool is empty.
    Ref<AudioSource> Get();
    void Add(const Ref<AudioSource>& source) { _audioSources.emplace_back(source); }

private:
    std::vector<Weak<AudioSource>> _audioSources;
    int _lastUsedIdx = -1;
};

} // namespace TansyBrook
