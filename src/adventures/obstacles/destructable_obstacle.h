// The obstacles of an adventure level: fallen trees, rocks and brambles that the hedgehog clears with energy, or
// dynamite blows away. An obstacle can be burned in part, and keeps what was burned into it.
#pragma once

#include <stdexcept>
#include <string>

#include "adventures/character/character_action.h"
#include "adventures/interactions/interaction_objects.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class Animation;
}

namespace TansyBrook {

class IEffectsService;

enum class DestructableParticlesType : int32_t { Default = 0, Foliage = 1, Wood = 2, Energy = 3 };

/// The obstacle went away while the character was on its way to it or at work on it.
class AlreadyDestroyedException : public std::runtime_error {
public:
    explicit AlreadyDestroyedException(const std::string& name)
        : std::runtime_error("Object " + name + " already destroyed") {}
};

/// Energy destroys it: its cost burned into it, at once or over several goes. Its destruction is decided the moment
/// the last energy is burned, and from then on it counts as destroyed, while a destroy clip may still play before
/// the object goes.
class DestructableObstacle : public CharacterInteractionObject {
    DESCRIBED(DestructableObstacle);

public:
    using CharacterInteractionObject::Interact;
    /// Burns that much into the obstacle when it is interactable, then Interacted.
    void Interact(int burnAmount);
    /// Burns the current interaction's amount; destroys the obstacle once nothing is left to burn.
    void InteractAction() override;
    /// Decides the destruction, then hides the object and resolves the destruction; a second time, nothing more.
    virtual Task<> Destroy(bool immediatelyHide);
    /// Burns the current interaction's amount and destroys the obstacle.
    Task<> DestroyAsync();
    /// Burns the current interaction's amount only.
    void BurnAsync();
    /// Ends once the object has gone.
    Task<> IfDestroyed() const { return _destruction.GetTask(); }

    /// Once its destruction is decided, whether or not the object has gone yet.
    bool IsDestroyed() const { return _isMarkedDestroyed || _destruction.IsCompleted(); }
    /// The object has gone.
    bool IsGone() const { return _destruction.IsCompleted(); }
    /// Not while it carries SkipApproach.
    bool RequiresProximity() const override;
    bool IsInteractable() const override;

    int EnergyCost() const { return energyCost; }
    int EnergyLeft() const;
    /// What was burned into it so far; the level state keeps it.
    int EnergyBurned() const { return _energyBurned; }
    void SetEnergyBurned(int energyBurned) { _energyBurned = energyBurned; }
    bool IsMarkedDestroyed() const { return _isMarkedDestroyed; }
    void SetMarkedDestroyed(bool isMarkedDestroyed) { _isMarkedDestroyed = isMarkedDestroyed; }

    /// What the character does while working on it; None leaves it to dynamite.
    CharacterAction::Type ActionType = CharacterAction::Type::Axe;

protected:
    /// The destruction is decided: it counts as destroyed and its energy as burned.
    void MarkDestroyed();
    /// The object goes, and the destruction resolves.
    void Hide();

private:
    int energyCost = 0;
    int _currentInteractionBurn = 0;
    int _energyBurned = 0;
    bool _isMarkedDestroyed = false;
    TaskSource<> _destruction;
};

/// An obstacle that plays its "Destroy" clip before it goes.
class AnimationDestructableObstacle final : public DestructableObstacle {
public:
    static constexpr char DestroyClip[] = "Destroy";

    /// Unless hiding at once, the clip plays out first; the destruction is decided before it.
    Task<> Destroy(bool immediatelyHide) override;

    Weak<Engine::Animation> Animation;
};

/// Beside an obstacle: the burst of particles where it stood, once it has gone.
class DestructableObstacleDestroyParticles final : public Component {
public:
    static constexpr char EnergyParticles[] = "DestructableEnergyParticles";
    static constexpr char DefaultParticles[] = "DestructableParticles";

    DestructableParticlesType Type = DestructableParticlesType::Default;

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> PlayWhenDestroyed(Ref<DestructableObstacle> obstacle);

    Inject<IEffectsService> _effectsService;
    Weak<DestructableObstacle> _destructableObstacle;
    std::string _particlesName;
};

} // namespace TansyBrook
