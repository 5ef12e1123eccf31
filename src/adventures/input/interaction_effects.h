// What level objects show when tapped, and while the character works on them.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "view/interaction/user_interaction_effect.h"

namespace TansyBrook {

class AutoDestroyEffect;
class Effect;
class IEffectsService;

/// Where a ray of the level met something, and the objects that may hear of it.
struct WorldCastEventData {
    Vector3 WorldPoint{0};
    std::vector<Weak<SceneObject>> Handlers;
};

/// Plays on an obstacle while the character works on it.
class CharacterInteractionEffect : public Component {
public:
    virtual void Play() = 0;
    virtual void Cancel() = 0;
};

/// Squashes and stretches the object without end while it plays, and puts its scale back when cancelled.
class ScaleCharacterInteractionEffect final : public CharacterInteractionEffect {
public:
    /// Errors are logged and swallowed.
    void Play() override;
    void Cancel() override;

    /// Seconds of one squash and back.
    float Duration = 0.2f;
    /// Multiplies the object's own scale, component by component.
    Vector3 TargetScale{1.2f, 0.8f, 1.2f};

private:
    void OnCreate() override;

    Vector3 _originalScale{1};
    Sequence _tween;
};

enum class UserInteractionParticlesType { Default = 0, Foliage = 1, Wood = 2, Energy = 3 };

/// A puff of particles of the object's kind where it stands, at each tap.
class ParticlesUserInteractionEffect final : public UserInteractionEffect {
public:
    void Play() override;
    /// "UserInteractionParticles_" and the type's name; Default for any other value.
    static std::string ParticlesName(UserInteractionParticlesType type);

    UserInteractionParticlesType Type = UserInteractionParticlesType::Default;

private:
    void OnStart() override;

    std::string _particlesName;
    Inject<IEffectsService> _effectsService;
};

/// Particles that stand at the object from a little after it starts until the first tap.
class ParticleInvertUserInteractionEffect final : public UserInteractionEffect {
public:
    /// Removes the particles, half a second later.
    void Play() override;

    std::string ParticlesName;
    /// Real seconds after the start before the particles show.
    float Delay = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> ShowAsync(CancellationToken token);

    Weak<Effect> _effect;
    Inject<IEffectsService> _effectsService;
};

} // namespace TansyBrook
