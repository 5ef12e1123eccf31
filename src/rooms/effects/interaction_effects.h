#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/tweener.h"
#include "engine/audio/sound_reference.h"
#include "engine/scene/component.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "view/interaction/user_interaction_effect.h"

namespace Engine {
class Animation;
class Animator;
} // namespace Engine

namespace TansyBrook {

class VariablesController;

/// Goes back and forth in depth: the local z runs to 0 over `Duration`, along `ShakeCurve`, which may overshoot and
/// come back. Each tap starts it over.
class ShakeUserInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override;

    float Duration = 0.2f;
    AnimationCurve ShakeCurve = AnimationCurve::Linear(0, 0, 1, 1);

private:
    void OnCreate() override;

    Vector3 _restScale{1};
    Tweener _shake;
};

/// Plays the sound event on the tapped item; unset, it is silent.
class SoundInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override;

    SoundEventReference slotInteractionSound;
};

/// Plays the animation's default clip, unless it is playing already.
class AnimationUserInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override;

    Weak<Engine::Animation> Animation;
};

/// A tap starts the clip with its sound, and a tap while anything of the animation plays stops it all with the other.
class AnimationByNameUserInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override;
    void Validate() const override;

    Weak<Engine::Animation> Animation;
    std::string ClipName;
    SoundEventReference soundOnAnimationPlay;
    SoundEventReference soundOnAnimationStop;
};

/// Sets a trigger of the animator, at most once in `duration` seconds of game time.
class AnimatorTriggerUserInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override;

    Weak<Engine::Animator> animator;
    std::string trigger;
    float duration = 1;
    /// When it last set the trigger; none before the first tap.
    std::optional<double> lastPlayTime;
};

/// Each tap sets the player's variable to the value after its present one in `values`, round and round; one that is
/// absent or not listed becomes the first.
class SwitchVariableUserInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override;
    void Validate() const override;

    std::string variable;
    std::vector<std::string> values;

private:
    Inject<TansyBrook::VariablesController> _variables;
};

/// Plays the animation's default clip every `period` seconds while it is enabled, unless it is playing already.
class RepeatAnimationEffect final : public Component {
public:
    Weak<Engine::Animation> Animation;
    float period = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> Repeat(CancellationToken token);

    CancellationSource _routine;
};

} // namespace TansyBrook
