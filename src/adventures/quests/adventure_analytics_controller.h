// What the player does inside a loaded adventure, reported to the analytics.
#pragma once

#include <string>
#include <vector>

#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureController;
class AdventureLoader;
class AdventureQuestData;
class AdventureQuestsProcessor;
class AdventureLevelAreas;
class AdventureScenarioPlayer;
class DestructableObstacle;
class DestructableObstacleProcessor;
class UnlockableArea;
class IAnalyticsService;
class IFunnelAnalyticsService;
struct CompletedObjectiveData;

/// One a loaded level; it owns no game state. Every quest of the adventure is reported as started when it becomes
/// active and as finished when it completes, with the mode "adventure"; the way through the first adventure is
/// reported as the steps of the funnel "foggy_ravine", which the funnel service sends once each.
class AdventureAnalyticsController final : public virtual Object {
public:
    static constexpr char FirstQuestId[] = "A1L1Quest001";
    static constexpr char SecondQuestId[] = "A1L1Quest002";
    static constexpr char ThirdQuestId[] = "A1L1Quest003";
    static constexpr char FourthQuestId[] = "A1L1Quest004";
    static constexpr char FifthQuestId[] = "A1L1Quest005";
    static constexpr char BridgeQuestObjectId[] = "BrokenBridge_1";
    static constexpr char BridgeCutsceneId[] = "Quests/Adventures/A1FoggyRavine/A1L1Quest002/Prehistory";
    static constexpr char OwlCutsceneId[] = "Quests/Adventures/A1FoggyRavine/A1L1Quest005/Quest";
    /// The areas whose opening is a step.
    static constexpr char AreaFilter[] = "^Main_(1|3|4|5)$";

    void Dispose() override;

private:
    void Setup() override;
    void OnQuestBecameActive(const Ref<AdventureQuestData>& quest);
    void OnQuestCompleted(const Ref<AdventureQuestData>& quest);
    void OnObjectiveCompleted(const CompletedObjectiveData& objective);
    void OnCutsceneEnded(const std::string& cutsceneId);
    /// Opening an area of the filter may be a step.
    void OnAreaLockChanged(const Ref<UnlockableArea>& area);
    /// Chopping the bridge's wood is a step while the bridge quest runs.
    void OnObstacleInteracted(const Ref<DestructableObstacle>& obstacle);
    void SendWoodChopped(const Ref<DestructableObstacle>& obstacle);

    Inject<IAnalyticsService> _analytics;
    Inject<IFunnelAnalyticsService> _funnels;
    Inject<AdventureQuestsProcessor> _questsProcessor;
    Inject<AdventureScenarioPlayer> _scenarioPlayer;
    Inject<AdventureLevelAreas> _areas;
    Inject<AdventureController> _adventureController;
    /// A level may have no obstacles to clear.
    OptionalInject<DestructableObstacleProcessor> _obstacleProcessor;
    std::vector<Weak<UnlockableArea>> _subscribedAreas;
};

/// The loading steps of the funnel "foggy_ravine", for the whole application: a level's own services come up only
/// after its load has started, so they cannot hear the start.
class AdventureLoadingAnalytics final : public virtual Object {
public:
    void Dispose() override;

private:
    void Setup() override;
    void OnAdventureLoadingStarted();
    void OnAdventureLoadingEnded();

    Inject<IFunnelAnalyticsService> _funnels;
    Inject<AdventureLoader> _loader;
};

} // namespace TansyBrook
