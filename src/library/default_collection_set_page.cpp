/*
 * Shows the default album as a feed and reveals arriving pictures one after another. Arrivals, and
 * tiles taken out by HideLevelItems, wait in _hiddenItemsBuffer until the page is shown; then
 * UnhideHiddenLevels puts them in as hidden tiles and uncovers them in turn. Removals only set a
 * flag, and the filter runs once the change is over and the page is visible. HideLevelItems and
 * Dispose cancel a reveal that is still running.
 */
#include "library/default_collection_set_page.h"

#include "catalogue/collections/levels_collection_data.h"
#include "core/commands/command_executor.h"
#include "level/level_commands.h"
#include "library/empty_feed_state.h"
#include "library/feed_filter.h"
#include "library/levels_feed_window.h"
#include "main_screen/entry_points.h"
#include "model/liveops/subscription_data.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr int FlushHiddenItemsSkipFrames = 2;
// The pause after each revealed tile, which makes new pictures appear in turn and not together.
constexpr double NewItemsShowDelay = 0.05;

} // namespace

DESCRIBE(DefaultCollectionSetPage, LevelsFeedWindowPage) {
    PROPERTY(Levels);
    PROPERTY(Filter);
    PROPERTY(EmptyState);
    COMMAND(OnMallButtonClick);
}

Task<> DefaultCollectionSetPage::OnMallButtonClick() {
    co_await _mall->Show(IMallWindows::PicturesStorePath);
}

void DefaultCollectionSetPage::Setup() {
    _levelsCollection = _collections->GetDefaultCollection();
    _levelsCollection->SetIsViewed(true);
    _filter = New<LevelItemsCollectionFilter>(
        _levelsCollection,
        LevelItemsCollectionFilter::ResultCallback(this, &DefaultCollectionSetPage::OnLevelsFiltered));
    _filter->Update();
    _emptyState = _container->Create<EmptyLevelsFeedStateHandler>(Levels, _filter);

    // Subscribed last, because the handlers use the filter and the empty state made above.
    Collection<LevelData>& current = *_levelsCollection->CurrentLevels;
    current.OnItemInsert.Subscribe(this, &DefaultCollectionSetPage::HandleLevelInsert);
    current.OnItemsClear.Subscribe(this, [this] { ClearTiles(*Levels); });
    // A removal is announced while the picture is still in the list, so the filter has to wait.
    current.OnItemRemove.Subscribe(this, [this](int) { _itemsRemoved = true; });
    current.OnAfterCollectionChange.Subscribe(this, &DefaultCollectionSetPage::RefilterAfterRemoval);
}

// The handlers are removed and the reveal is cancelled before the objects they use are disposed
// of. Only the tiles are cleared; the album keeps its pictures.
void DefaultCollectionSetPage::Dispose() {
    Collection<LevelData>& current = *_levelsCollection->CurrentLevels;
    current.OnItemInsert.UnsubscribeAll(this);
    current.OnItemsClear.UnsubscribeAll(this);
    current.OnItemRemove.UnsubscribeAll(this);
    current.OnAfterCollectionChange.UnsubscribeAll(this);
    _unhideHiddenLevelsCts.Cancel();
    _emptyState->Dispose();
    _filter->Dispose();
    ClearTiles(*Levels);
}

void DefaultCollectionSetPage::SetVisible(bool visible) {
    LevelsFeedWindowPage::SetVisible(visible);
    if (visible) {
        // The filter goes first: it would replace the hidden tiles of the flush with plain ones.
        RefilterAfterRemoval();
        UnhideHiddenLevels();
    } else {
        _filter->SetVisible(false);
        _emptyState->CancelUpdate();
    }
}

// Replaces every tile, including hidden ones still waiting for their reveal.
void DefaultCollectionSetPage::OnLevelsFiltered(const LevelList& levels) {
    ClearTiles(*Levels);
    for (const Ref<LevelData>& level : levels)
        Levels->Add(_tiles->Create(level, ClickHandler()));
}

// The position is ignored, since InsertItem puts new tiles at the front. The empty state update
// cancelled here is scheduled again by the flush.
void DefaultCollectionSetPage::HandleLevelInsert(int, const Ref<IContext>& item) {
    if (const Ref<LevelData> level = item.As<LevelData>())
        _hiddenItemsBuffer.push_back(level);
    _emptyState->CancelUpdate();
}

void DefaultCollectionSetPage::RefilterAfterRemoval() {
    // Visibility is tested first, so a removal on a hidden page keeps its flag until SetVisible
    // calls this again. Several removals by then cost one run.
    if (IsVisible() && std::exchange(_itemsRemoved, false))
        _filter->Update();
}

Task<> DefaultCollectionSetPage::HandleLevelClick(Ref<LevelItem> tile) {
    if (tile->IsFinished || std::exchange(_isHandlingClick, true))
        co_return;
    const Finally done([this] { _isHandlingClick = false; });
    // A locked premium picture brings the offer, a picture locked for another reason does nothing,
    // and an unlocked one starts, premium or not.
    if (tile->IsPremium && tile->IsLocked)
        co_await _subscription->ShowOffer("premium_picture");
    else if (!tile->IsLocked)
        co_await _commands->ExecuteAsync<PlayLevelCommand>(tile->LevelData,
                                                           Callback<void()>(_window, &Window::Destroy));
}

// The pictures go back to the buffer, so the next flush brings them in again as hidden tiles. The
// running reveal is stopped first because it works on the same list. Ids without a tile are
// skipped.
void DefaultCollectionSetPage::HideLevelItems(const std::vector<std::string>& hideLevelIds) {
    CancelUnHideNewLevelsAnimation();
    for (const Ref<LevelItem>& tile : Levels->Items()) {
        if (std::ranges::find(hideLevelIds, tile->Id()) != hideLevelIds.end()) {
            RemoveTile(tile);
            _hiddenItemsBuffer.push_back(tile->LevelData);
        }
    }
    _emptyState->CancelUpdate();
}

// Uncovers the tiles that the cancelled reveal had not reached, which would otherwise stay hidden.
void DefaultCollectionSetPage::CancelUnHideNewLevelsAnimation() {
    _unhideHiddenLevelsCts.Cancel();
    for (const Ref<LevelItem>& tile : *Levels)
        tile->SetIsHidden(false);
}

Task<> DefaultCollectionSetPage::FlushHiddenItemsBufferAsync() {
    // The buffer is emptied before the loop, so pictures that arrive later wait for the next
    // flush. Each goes in at the front: A, B, C ends up as C, B, A.
    for (const Ref<LevelData>& level : std::exchange(_hiddenItemsBuffer, {}))
        InsertItem(level);
    _emptyState->ScheduleStateUpdate();
    co_await DelayFrames(FlushHiddenItemsSkipFrames);
}

void DefaultCollectionSetPage::InsertItem(const Ref<LevelData>& level) {
    // The picture may have left the album while it waited in the buffer.
    if (!_levelsCollection->Contains(level))
        return;
    // Switched before the check below, so that a filter set to something else does not turn a new
    // picture away.
    if (level->ProgressState == ProgressStateType::New)
        _filter->SetFilter(LevelsFeedFilterType::NotFinished);
    if (!_filter->Accepts(*level))
        return;
    // A run of the filter since the picture arrived has given it a tile already.
    if (const Ref<LevelItem> tile = FindTile(level))
        RemoveTile(tile);
    Levels->Insert(0, _tiles->CreateHidden(level, ClickHandler()));
}

Task<> DefaultCollectionSetPage::UnhideHiddenLevels() {
    const CancellationToken token = _unhideHiddenLevelsCts.Restart();
    co_await FlushHiddenItemsBufferAsync();
    // The wait in the flush takes no token, so a cancellation during it is noticed here.
    token.ThrowIfCancelled();
    // One sound for the whole batch, and none when nothing is hidden.
    if (Levels->Exists([](const Ref<LevelItem>& tile) { return tile->IsHidden(); }))
        SoundEngine::PostEvent(SoundIds::EVENTS::EMPTYEVENT, SceneObject());
    for (const Ref<LevelItem>& tile : Levels->Items()) {
        if (!tile->IsHidden())
            continue;
        tile->SetIsHidden(false);
        tile->PlayShowAnimationProperty->SetValue(true);
        co_await DelayRealtime(NewItemsShowDelay, token);
    }
}

// Uncovers a single picture with its own animation, apart from the reveal in turn. A picture
// without a tile is ignored.
void DefaultCollectionSetPage::UnHideLevelItem(const Ref<LevelData>& level) {
    if (const Ref<LevelItem> tile = FindTile(level)) {
        tile->SetIsHidden(false);
        tile->PlayNewAnimationProperty->SetValue(true);
    }
}

// Compares the picture itself, while HideLevelItems goes by id.
Ref<LevelItem> DefaultCollectionSetPage::FindTile(const Ref<LevelData>& level) const {
    return Levels->Find([&](const Ref<LevelItem>& tile) { return tile->LevelData == level; });
}

LevelItem::ClickCallback DefaultCollectionSetPage::ClickHandler() {
    return {this, [this](Ref<LevelItem> tile) { HandleLevelClick(std::move(tile)); }};
}

// Disposes of the tile as well as taking it off the list; the picture stays in the album.
void DefaultCollectionSetPage::RemoveTile(const Ref<LevelItem>& tile) {
    tile->Dispose();
    Levels->Remove(tile);
}

} // namespace TansyBrook
