#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Engine {

/// Plays one clip at a time, without an event of the banks, until it ends or the component is disabled.
class AudioSource : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const;
    void Validate() const override;

    std::string Clip;
    std::string Bus;
    float Volume = 1;
    bool Loop = false;

private:
    void OnDisable() override { Stop(); }

    uint32_t _playingId = 0;
};

} // namespace Engine
