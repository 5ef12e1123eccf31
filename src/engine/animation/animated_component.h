#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

class ClipMixer;

/// A component that moves on in the frame's animation phase, after every update and before the late updates.
class AnimatedComponent : public Component {
public:
    /// Moves on by that many seconds, which is what every frame does; 0 applies the current pose.
    virtual void Advance(float seconds) = 0;

    /// Runs on real time instead of game time.
    bool UnscaledTime = false;

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    /// For clips whose addresses start at this component's node.
    ClipMixer& Mixer();

private:
    void Step();

    std::shared_ptr<ClipMixer> _mixer;
};

} // namespace Engine
