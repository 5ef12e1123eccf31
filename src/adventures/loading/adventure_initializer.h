// The game flow of a loaded level: its first moments, and the follow-up of quests, obstacles and dynamite.
#pragma once

#include <optional>

#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureInputsProcessor;
class AdventureQuestsProcessor;
class AdventureScenarioPlayer;
class DestructableObstacleProcessor;
class IEventsSteps;
class InitializationQueue;
class ItemConverter;
class TutorialController;

/// One a loaded level. Once the level is installed it focuses the camera, waits until the player has dismissed the
/// loading screen, and only then starts the quests, brings the events up to date and offers the adventure's offers
/// and tutorial. From then on every change of the quests brings the offers and then the tutorial up to date, once the
/// cutscenes have played; a cleared obstacle queue and a blast bring the offers up to date.
class AdventureInitializer final : public virtual Object {
public:
    /// Where the offers of the adventure show.
    static constexpr char OfferPlacement[] = "Adventure";

    /// Called once, when the level's services exist; returns at once.
    void Initialize();
    void Dispose() override;

    /// Whether the first queue has run to its end; never cleared.
    bool IsInitialized() const { return _isInitialized; }

    void RunQuestsUpdate();
    Task<> RunQuestsUpdateQueueAsync(CancellationToken token);
    void UpdateOfferTasks();
    Task<> UpdateOfferTasksAsync();
    void HandleTutorialStart();

private:
    Task<> InitializeAsync();

    Inject<Container> _container;
    Inject<AdventureQuestsProcessor> _questsProcessor;
    Inject<AdventureScenarioPlayer> _scenarioPlayer;
    Inject<TutorialController> _tutorialController;
    Inject<ItemConverter> _itemConverter;
    Inject<IEventsSteps> _eventsSteps;
    /// Bound only once the level's root carries it, after this is made.
    LazyInject<AdventureInputsProcessor> _inputsProcessor;
    /// A level may have no obstacles to clear.
    OptionalInject<DestructableObstacleProcessor> _obstacleProcessor;
    // TODO(adventures/dynamite): DynamitesSystem, whose blasts update the offers.

    Ref<InitializationQueue> _initializationQueue;
    Ref<InitializationQueue> _updateQuestsQueue;
    Ref<InitializationQueue> _updateOffersQueue;
    std::optional<CancellationSource> _questsUpdate;
    bool _isInitialized = false;
};

} // namespace TansyBrook
