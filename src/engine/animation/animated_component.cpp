/*
 * Advances an animation at each AnimationPhase for as long as the component is enabled. OnEnable
 * and OnDisable must name the same object and method, so that the subscription made by one is
 * ended by the other.
 */
#include "engine/animation/animated_component.h"

#include "engine/animation/clip_mixer.h"
#include "engine/game.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(AnimatedComponent, Component) {
    FIELD(UnscaledTime);
}

void AnimatedComponent::OnEnable() {
    Game::Current().AnimationPhase.Subscribe(this, &AnimatedComponent::Step);
}

void AnimatedComponent::OnDisable() {
    Game::Current().AnimationPhase.Unsubscribe(this, &AnimatedComponent::Step);
}

ClipMixer& AnimatedComponent::Mixer() {
    // The mixer is made for the node at first use, and later calls share it.
    if (!_mixer)
        _mixer = std::make_shared<ClipMixer>(Node());
    return *_mixer;
}

void AnimatedComponent::Step() {
    if (IsRunning())
        Console::Guard([this] { Advance(UnscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

} // namespace Engine
