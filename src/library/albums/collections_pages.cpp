/*
 * Runs the library's album pages: the list of albums, its strip variant and the page of a single
 * album. The filter reports its result to OnCollectionFiltered, which rebuilds the bound list, and
 * the empty state and the subscription both feed one method that decides on the offer. Opening an
 * album notes whether its reward is still unpaid, and the next time the page is shown that note
 * decides whether to filter again.
 */
#include "library/albums/collections_pages.h"

#include "catalogue/collections/levels_collection_data.h"
#include "library/albums/album_tiles.h"
#include "library/albums/collection_set_window.h"
#include "library/empty_feed_state.h"
#include "library/feed_filter.h"
#include "library/levels_feed_window.h"
#include "main_screen/entry_points.h"
#include "model/liveops/subscription_data.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LevelsCollectionsPage, LevelsFeedWindowPage) {
    PROPERTY(Collections);
    PROPERTY(Filter);
    PROPERTY(EmptyState);
    PROPERTY(ShowSubscriptionOfferProperty);
    COMMAND(OnMallButtonClick);
    COMMAND(OnSubscriptionButtonClick);
}

DESCRIBE(LevelsCollectionsRoulettePage, LevelsCollectionsPage) {}

Task<> LevelsCollectionsPage::OnMallButtonClick() {
    co_await _mall->Show(IMallWindows::CollectionsPath);
}

Task<> LevelsCollectionsPage::OnSubscriptionButtonClick() {
    co_await _subscriptionWindows->ShowWindow("levels_feed");
}

DESCRIBE(CollectionSetPage, LevelsFeedWindowPage) {
    PROPERTY(Levels);
}

LevelsCollectionsPage::LevelsCollectionsPage(const Ref<LevelsFeedWindow>& window, std::string templatePath)
    : LevelsFeedWindowPage(std::move(templatePath), window) {}

// The empty state handler is built on the filter, so the filter comes first. The direct call gives
// the offer its value at setup, and the three subscriptions repeat it on later changes.
void LevelsCollectionsPage::Setup() {
    _filter = New<LevelsCollectionSetsFilter>(
        _albums, LevelsCollectionSetsFilter::ResultCallback(this, &LevelsCollectionsPage::OnCollectionFiltered));
    _filter->Update();
    _emptyState = _container->Create<EmptyCollectionsFeedStateHandler>(Collections, _filter);
    UpdateSubscriptionOfferVisibilityState();
    _emptyState->CurrentEmptyStateProperty->OnChange.Subscribe(
        this, &LevelsCollectionsPage::UpdateSubscriptionOfferVisibilityState);
    _subscriptionData->HasSubscriptionProperty->OnChange.Subscribe(
        this, &LevelsCollectionsPage::UpdateSubscriptionOfferVisibilityState);
    _subscriptionData->SubscriptionCanceledProperty->OnChange.Subscribe(
        this, &LevelsCollectionsPage::UpdateSubscriptionOfferVisibilityState);
}

// The subscriptions go first, since one of them is reached through the empty state handler that is
// disposed of below.
void LevelsCollectionsPage::Dispose() {
    _emptyState->CurrentEmptyStateProperty->OnChange.UnsubscribeAll(this);
    _subscriptionData->HasSubscriptionProperty->OnChange.UnsubscribeAll(this);
    _subscriptionData->SubscriptionCanceledProperty->OnChange.UnsubscribeAll(this);
    _filter->Dispose();
    _emptyState->Dispose();
}

// Reads both conditions afresh and takes no arguments, so any of the subscribed events can call
// it.
void LevelsCollectionsPage::UpdateSubscriptionOfferVisibilityState() {
    ShowSubscriptionOfferProperty->SetValue(!_emptyState->CurrentEmptyState() &&
                                            _subscription->IsSubscriptionMallBannerAvailable());
}

// The note of the opened album is cleared whether or not it was paid, so one visit to an album
// causes at most one new run of the filter here. If the reward was not taken, the list stays as it
// is.
void LevelsCollectionsPage::SetVisible(bool visible) {
    LevelsFeedWindowPage::SetVisible(visible);
    if (visible) {
        // Taking its reward moves an album to the finished ones, and may have brought another.
        if (const Ref<LevelsCollectionSetData> album = std::exchange(_openedUnpaidAlbum, nullptr);
            album && album->IsRewardReceived())
            _filter->Update();
        _emptyState->ScheduleStateUpdate();
    } else {
        _filter->SetVisible(false);
        _emptyState->CancelUpdate();
    }
}

void LevelsCollectionsPage::OnCollectionFiltered(const std::vector<Ref<LevelsCollectionSetData>>& filtered) {
    std::vector<Ref<LevelsCollectionSetData>> albums = filtered;
    std::erase(albums, _albums->GetDefaultCollection());
    // Stable, so the filter's order holds within each group: A, S1, B, S2 with S1 and S2 from the
    // subscription becomes S1, S2, A, B.
    std::ranges::stable_partition(albums, [](const auto& album) { return album->IsSubscriptionSet(); });

    const CollectionSetItem::ClickCallback onClick(
        this, [this](Ref<CollectionSetItem> item) { HandleCollectionSetItemClick(std::move(item)); });
    Collections->Clear();
    for (const Ref<LevelsCollectionSetData>& album : albums)
        Collections->Add(New<CollectionSetItem>(album, onClick));
}

Task<> LevelsCollectionsPage::HandleCollectionSetItemClick(Ref<CollectionSetItem> item) {
    // Noted before the wait, so that it is in place when the page is shown again. Opening an album
    // that is already paid wipes an older note.
    _openedUnpaidAlbum = item->Data->IsRewardReceived() ? nullptr : item->Data;
    co_await _windows->GetScreen<CollectionSetWindow>(item->Data)->CreateAndActivateAsync();
}

void LevelsCollectionsRoulettePage::SetVisible(bool visible) {
    LevelsCollectionsPage::SetVisible(visible);
    if (visible)
        return;
    // Goes through the whole collection and not the tiles on screen, so listed albums that the
    // current filter leaves out are marked as well.
    for (const Ref<LevelsCollectionSetData>& album : *_albums->Collections) {
        if (LevelsCollectionSetsFilter::IsListed(*album))
            album->SetIsViewed(true);
    }
}

// The name is copied, so Name() still has an answer after UpdateCollection has dropped the album.
CollectionSetPage::CollectionSetPage(const Ref<LevelsFeedWindow>& window, Ref<LevelsCollectionSetData> album)
    : LevelsFeedWindowPage("UI/LevelsFeedWindow/CollectionSetPage", window),
      Levels(New<Collection<LevelItem>>()),
      _album(album),
      _name(album->Name()) {}

void CollectionSetPage::Setup() {
    _tiles = _container->Create<AlbumTiles>(Levels, _window);
    _tiles->Show(_album);
}

// Needs Setup to have run, because the tiles are made there. Dispose comes through here too, with
// null.
void CollectionSetPage::UpdateCollection(const Ref<LevelsCollectionSetData>& album) {
    _album = album;
    _tiles->Show(album);
}

} // namespace TansyBrook
