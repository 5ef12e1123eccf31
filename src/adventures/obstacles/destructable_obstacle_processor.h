// A tap on an obstacle: bubbles over it and its reachable neighbours offer to clear them; the confirmed ones queue up,
// and the hedgehog walks to each in turn and works on it, quicker along a chain, for the energy it holds.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adventures/interactions/interaction_processor.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureCharacterAnimator;
class AdventureCharacterController;
class AdventureLevel;
class CharacterInteractionEffect;
class CommandExecutor;
class DropSystem;
class EnergyActionBubble;
class EnergyReserve;
class IAdventureLevelUtility;
class ILocalizationService;
class ResourcesData;
class Speaker;
class TileFogSystem;

class DestructableObstacleProcessor final : public BaseInteractionProcessor<DestructableObstacle> {
public:
    static constexpr char NotEnoughEnergySpeechKey[] = "adventures.energy.notenough";
    static constexpr char EnergyActionHudPath[] = "UI/Bubbles/EnergyActionBubble/EnergyActionBubble";
    /// Where the energy shop opened for lack of energy was asked for.
    static constexpr char NotEnoughEnergyContext[] = "adv>nee";
    static constexpr float NearestSearchDistance = 2.0f;
    static constexpr float NearestSearchSqrDistance = NearestSearchDistance * NearestSearchDistance;
    /// The tapped obstacle's included.
    static constexpr int MaxBubblesCount = 5;
    /// The work on the first obstacle of a chain, shorter by the step for each next one, down to the least.
    static constexpr float InteractionMaxTime = 1.0f;
    static constexpr float InteractionMinTime = 0.5f;
    static constexpr float InteractionTimeDecreaseDelta = 0.25f;
    static constexpr float NotEnoughEnergySpeechDuration = 1.0f;

    /// The name of the bubble shown over an obstacle: "EnergyActionBubble_" and the obstacle's name.
    static std::string BubbleNameOf(const DestructableObstacle& obstacle);

    /// Closes the bubbles when any is open; otherwise cancels, and tells that nothing was withdrawn.
    bool TryRevoke() override;
    /// Ends the running work, closes the bubbles and empties the queue. The work still finishes: the character puts
    /// its tool away and the empty queue is announced.
    void Cancel() override;
    void Dispose() override { Cancel(); }

    /// The confirmed obstacles, the one being worked on first.
    const std::deque<Weak<DestructableObstacle>>& ProcessingQueue() const { return _processingQueue; }
    /// How long the work on the obstacle under way lasts.
    float CurrentInteractionDuration() const { return _currentInteractionDuration; }
    /// Energy held back from the bar for the obstacle under way.
    int ReservedEnergy() const { return _reservedEnergy; }

    /// After each interaction that came to an end, whether it destroyed the obstacle or not.
    Event<Ref<DestructableObstacle>> ObstacleInteracted;
    /// The queue ran empty after an interaction.
    Event<> OnQueueProcessed;

protected:
    /// A tap on the obstacle.
    void Process(const Ref<DestructableObstacle>& obstacle) override;

private:
    struct Ownership {
        Weak<DestructableObstacle> Obstacle;
        Weak<EnergyActionBubble> Bubble;
    };

    bool CanProcess(const DestructableObstacle& obstacle) const;
    bool IsInQueue(const DestructableObstacle& obstacle) const;
    std::vector<Ref<EnergyActionBubble>> BubblesOf(const DestructableObstacle& obstacle) const;
    Ref<EnergyActionBubble> SpawnBubble(const Ref<DestructableObstacle>& obstacle);
    Task<> OnBubbleConfirmed(Weak<DestructableObstacle> obstacle, Ref<EnergyActionBubble> bubble);
    Task<> OnBubbleClosed(Ref<EnergyActionBubble> bubble);
    Task<> CloseWhenSettled(Ref<DestructableObstacle> obstacle, Ref<EnergyActionBubble> bubble);
    void Enqueue(const Ref<DestructableObstacle>& obstacle);
    CancellationToken InteractionToken();

    Task<> Interact(Ref<DestructableObstacle> obstacle, float duration, CancellationToken token);
    /// Ends when the character arrived, or at once when the run is cancelled.
    Task<> Approach(Ref<DestructableObstacle> obstacle, std::string name, CancellationToken token);
    /// The work animation, for the duration or until the run is cancelled.
    Task<> Work(Ref<DestructableObstacle> obstacle, std::string name, float duration, CancellationToken token);
    void Reserve(int amount);
    void ReleaseReserve();
    void StopEffects();
    /// The finishing step of an interaction: the next obstacle of the queue, or the news that it ran empty.
    void ProcessNext(const Ref<DestructableObstacle>& handled, CancellationToken token);

    Ref<AdventureCharacterAnimator> CharacterAnimator() const;
    Ref<Speaker> CharacterSpeaker() const;

    /// Found in the level's scene.
    LazyInject<AdventureCharacterController> _character;
    Inject<ResourcesData> _resources;
    Inject<AdventureLevel> _level;
    /// Found in the level's scene.
    OptionalInject<TileFogSystem> _fogSystem;
    Inject<DropSystem> _dropSystem;
    Inject<CommandExecutor> _commandExecutor;
    Inject<ILocalizationService> _localization;
    Inject<EnergyReserve> _energyData;
    Inject<IAdventureLevelUtility> _adventureLevelUtility;

    std::optional<CancellationSource> _interactionCts;
    float _currentInteractionDuration = InteractionMaxTime;
    std::vector<Ownership> _ownerships;
    std::deque<Weak<DestructableObstacle>> _processingQueue;
    /// Those of the obstacle being worked on.
    std::vector<Weak<CharacterInteractionEffect>> _destructionEffects;
    int _reservedEnergy = 0;
};

} // namespace TansyBrook
