#pragma once

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Plays a sound for a window that may be gone by the time it is due.
class ISoundPlayer : public virtual Object {
public:
    /// The delay is in seconds of game time.
    virtual Task<> Play(uint32_t eventId, float delay = 0) = 0;
};

class SoundPlayer final : public Component, public ISoundPlayer {
public:
    Task<> Play(uint32_t eventId, float delay) override;
};

} // namespace TansyBrook
