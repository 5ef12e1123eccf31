#pragma once

#include "binding/collection.h"
#include "library/levels_feed_window_page.h"

namespace TansyBrook {

class CommandExecutor;
class EmptyLevelsFeedStateHandler;
class GameDef;
class GameplayEnergyController;
class GameplayEnergyData;
class IAnalyticsService;
class IFunnelAnalyticsService;
class ILevelsCollectionController;
class ISoundPlayer;
class ISubscriptionController;
class IMallWindows;
class ISubscriptionWindows;
class ITutorials;
class LevelData;
class LevelItem;
class LevelItemFactory;
class LevelItemsCollectionFilter;
class LevelsCollectionData;
class ResourcesData;
class StoryGameModeFactory;

/// The library's first page for players with gameplay energy: a roulette that offers one picture, to be started or
/// rolled away. Pictures that the player gains meanwhile never enter the strip, so its middle is always the offer.
class DefaultCollectionSetRoulettePage final : public LevelsFeedWindowPage {
public:
    explicit DefaultCollectionSetRoulettePage(const Ref<LevelsFeedWindow>& window);

    std::string Name() const override { return "ui.LevelsFeedTab.LevelsFeed"; }
    Ref<ResourcesData> Resources() const;
    const Ref<EmptyLevelsFeedStateHandler>& EmptyState() const { return _emptyState; }

    Task<> OnRollPaintButtonClick();
    Task<> OnStartButtonClick();
    /// Opens the subscription's window for the feed.
    Task<> OnSubscriptionButtonClick();
    void OnRouletteDragEnding() { ShowRollHint(); }
    /// Opens the Mall at its pictures.
    Task<> OnMallButtonClick();

    void SetVisible(bool visible) override;
    void Dispose() override;

    const Ref<Collection<LevelItem>> Levels;
    // The strip's binding writes these two back when it has come to rest.
    const Ref<Property<bool>> CanBeRolledProperty = New<Property<bool>>(true);
    const Ref<Property<bool>> RollInProgressProperty = New<Property<bool>>();
    const Ref<Property<int>> StartGameplayEnergyCostProperty = New<Property<int>>();
    const Ref<Property<int>> RollPriceProperty = New<Property<int>>();
    const Ref<Property<bool>> HasEnoughGameplayEnergyToStartProperty = New<Property<bool>>();
    const Ref<Property<bool>> HasEnoughGameplayEnergyToRollProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowRollHintProperty = New<Property<bool>>();
    /// The offer is for subscribers only.
    const Ref<Property<bool>> ShowSubscribeProperty = New<Property<bool>>();
    /// The lesson of the bed's decoration plays, which rolls the strip further.
    const Ref<Property<bool>> ExtendedRollingProperty = New<Property<bool>>();
    /// Slides the offer in as the page shows; a lesson sets it to bring the library in with a flourish.
    const Ref<Property<bool>> PlaySlideAnimationProperty = New<Property<bool>>();

private:
    void Setup() override;
    Task<> ActivateProcess() override { return Delay(StripTransition); }
    Task<> DeactivateProcess() override { return Delay(StripTransition); }

    /// Makes the tiles, or replaces the middle one, which sets the strip rolling.
    void FillStrip();
    void FollowOffer();
    void CountView();
    void UpdateGameplayEnergyValues();
    void PlayLevelDropSound(float delay);
    void ShowRollHint();

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<GameDef> _gameDef;
    Inject<GameplayEnergyController> _controller;
    Inject<GameplayEnergyData> _data;
    Inject<IAnalyticsService> _analytics;
    Inject<IFunnelAnalyticsService> _funnels;
    Inject<ILevelsCollectionController> _collections;
    Inject<ISoundPlayer> _sounds;
    Inject<LevelItemFactory> _tiles;
    Inject<LevelsCollectionData> _collectionsData;
    Inject<ResourcesData> _resources;
    Inject<ISubscriptionController> _subscription;
    Inject<ISubscriptionWindows> _subscriptionWindows;
    Inject<IMallWindows> _mall;
    Inject<StoryGameModeFactory> _gameModes;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    Ref<LevelItemsCollectionFilter> _filter;
    Ref<EmptyLevelsFeedStateHandler> _emptyState;
    /// None while there is nothing to offer.
    Ref<LevelData> _offer;
    bool _isStarted = false;
};

} // namespace TansyBrook
