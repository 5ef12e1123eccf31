/*
 * Gathers the common parameters of analytics events from the injected game data and controllers.
 * GetParameters is the only public entry, and it works on a set that the caller owns. The private
 * helpers take that same set by reference, so what they add reaches the caller without a merge
 * step. The class declares no cache of its own between calls.
 */
#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

// Names alone are enough here, because the members hold these types only through the injection
// wrappers.
class AbTestsData;
class AdsData;
class AdventuresData;
class BoostersData;
class CoreMechanicsData;
class IGameStateController;
class ISentEventsCountProvider;
class ISessionWatcher;
class InAppsData;
class LevelsCollectionData;
class PlayerAnalyticsData;
class PlayerController;
class PlayerData;
class QuestsData;
class TutorialsData;
class GameplayEnergyData;
class ISubscriptionController;
class ResourcesData;

/// Reads the base parameters afresh at every call. It works from the first step of start-up, before there is a model.
class BasicAnalyticsBaseParametersProvider : public IAnalyticsBaseParametersProvider {
public:
    void GetParameters(EventParameters& parameters) override;

private:
    // These helpers are const: they write to the caller's set and leave the provider's own members
    // as they are.
    void AddLevels(EventParameters& parameters) const;
    void AddPictures(EventParameters& parameters) const;
    void AddQuests(EventParameters& parameters) const;
    void AddAdventures(EventParameters& parameters) const;
    void AddBalances(EventParameters& parameters) const;
    void AddPlayer(EventParameters& parameters) const;

    Inject<ISentEventsCountProvider> _sentEvents;
    Inject<PlayerAnalyticsData> _analyticsData;
    Inject<LevelsCollectionData> _collections;
    Inject<ResourcesData> _resources;
    Inject<GameplayEnergyData> _gameplayEnergy;
    Inject<BoostersData> _boosters;
    Inject<ISessionWatcher> _session;
    Inject<PlayerData> _player;
    Inject<PlayerController> _playerController;
    Inject<AdsData> _ads;
    Inject<InAppsData> _inApps;
    Inject<AbTestsData> _abTests;
    Inject<IGameStateController> _gameState;
    Inject<CoreMechanicsData> _mechanics;
    Inject<QuestsData> _quests;
    Inject<AdventuresData> _adventures;
    Inject<TutorialsData> _tutorials;
    LazyInject<ISubscriptionController> _subscription;
};

} // namespace TansyBrook
