#pragma once

#include "binding/collection.h"
#include "library/levels_feed_window_page.h"
#include "rewards/collection_set_item.h"

namespace TansyBrook {

class AlbumTiles;
class EmptyCollectionsFeedStateHandler;
class IMallWindows;
class ISubscriptionController;
class ISubscriptionWindows;
class LevelItem;
class LevelsCollectionData;
class LevelsCollectionSetsFilter;
class SubscriptionData;

/// The albums that the player owns, the default one apart and those of the subscription first.
class LevelsCollectionsPage : public LevelsFeedWindowPage {
public:
    explicit LevelsCollectionsPage(const Ref<LevelsFeedWindow>& window,
                                   std::string templatePath = "UI/LevelsFeedWindow/LevelsCollectionsPage");

    std::string Name() const override { return "ui.LevelsFeedTab.CollectionsFeed"; }
    const Ref<LevelsCollectionSetsFilter>& Filter() const { return _filter; }
    const Ref<EmptyCollectionsFeedStateHandler>& EmptyState() const { return _emptyState; }

    /// Opens the Mall at its picture sets.
    Task<> OnMallButtonClick();
    /// Opens the subscription's window for the library.
    Task<> OnSubscriptionButtonClick();
    /// The subscription's banner shows while the list has albums and the subscription may be advertised there.
    void UpdateSubscriptionOfferVisibilityState();
    bool ShowSubscriptionOffer() const { return ShowSubscriptionOfferProperty->GetValue(); }
    void SetVisible(bool visible) override;
    void Dispose() override;

    const Ref<Collection<CollectionSetItem>> Collections = New<Collection<CollectionSetItem>>();
    const Ref<Property<bool>> ShowSubscriptionOfferProperty = New<Property<bool>>();

protected:
    Inject<LevelsCollectionData> _albums;

private:
    void Setup() override;
    void OnCollectionFiltered(const std::vector<Ref<LevelsCollectionSetData>>& filtered);
    Task<> HandleCollectionSetItemClick(Ref<CollectionSetItem> item);

    Inject<Container> _container;
    Inject<IMallWindows> _mall;
    Inject<SubscriptionData> _subscriptionData;
    Inject<ISubscriptionController> _subscription;
    Inject<ISubscriptionWindows> _subscriptionWindows;
    Ref<LevelsCollectionSetsFilter> _filter;
    Ref<EmptyCollectionsFeedStateHandler> _emptyState;
    Ref<LevelsCollectionSetData> _openedUnpaidAlbum;
};

/// The same as a strip, for players with gameplay energy. Leaving it counts as having seen every album.
class LevelsCollectionsRoulettePage final : public LevelsCollectionsPage {
public:
    explicit LevelsCollectionsRoulettePage(const Ref<LevelsFeedWindow>& window)
        : LevelsCollectionsPage(window, "UI/LevelsFeedWindow/LevelsCollectionsRoulettePage") {}

    void SetVisible(bool visible) override;

private:
    Task<> ActivateProcess() override { return Delay(StripTransition); }
    Task<> DeactivateProcess() override { return Delay(StripTransition); }
};

/// The pictures of one album inside the library. It has no tab: see LevelsFeedWindow::ShowOrInstantiatePage.
class CollectionSetPage final : public LevelsFeedWindowPage {
public:
    CollectionSetPage(const Ref<LevelsFeedWindow>& window, Ref<LevelsCollectionSetData> album);

    std::string Name() const override { return _name; }
    /// None empties the page.
    void UpdateCollection(const Ref<LevelsCollectionSetData>& album);
    void Dispose() override { UpdateCollection(nullptr); }

    const Ref<Collection<LevelItem>> Levels;

private:
    void Setup() override;

    Inject<Container> _container;
    Ref<LevelsCollectionSetData> _album;
    std::string _name;
    Ref<AlbumTiles> _tiles;
};

} // namespace TansyBrook
