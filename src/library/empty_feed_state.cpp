/*
 * Decides when a page of tiles counts as empty and tells the player so. A change in the tile count
 * or the filter schedules an update; a frame later the state is computed and then presented. The
 * base presents it through the panel flag, the handler for pictures through an offer flag and,
 * while its stored flag allows, a window. The frame wait and the window's delay share one token,
 * so dropping an update ends either.
 */
#include "library/empty_feed_state.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "library/feed_filter.h"
#include "library/no_paintings_window.h"
#include "model/quests/tutorials_interface.h"
#include "persistence/storage/key_value_storage.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr std::string_view ColdStartSaveKey = "LevelsFeedEmptyColdStart";

} // namespace

DESCRIBE(EmptyFeedStateHandler, Context) {
    PROPERTY(CurrentEmptyStateProperty);
    PROPERTY(ShowEmptyStatePanelProperty);
}

DESCRIBE(EmptyCollectionsFeedStateHandler, EmptyFeedStateHandler) {}

DESCRIBE(EmptyLevelsFeedStateHandler, EmptyFeedStateHandler) {
    PROPERTY(ShowLevelsSetOfferProperty);
}

EmptyFeedStateHandler::EmptyFeedStateHandler(Ref<CollectionBase> tiles, Ref<LevelsFeedFilterBaseContext> filter)
    : _tiles(std::move(tiles)), _filter(std::move(filter)) {
    _tiles->ItemsCountProperty->OnChange.Subscribe(this, [this] { ScheduleStateUpdate(); });
    _filter->Changed.Subscribe(this, [this](auto, auto) { ScheduleStateUpdate(); });
}

void EmptyFeedStateHandler::Dispose() {
    _tiles->ItemsCountProperty->OnChange.UnsubscribeAll(this);
    _filter->Changed.UnsubscribeAll(this);
    DropPendingUpdate();
}

Task<> EmptyFeedStateHandler::ScheduleStateUpdate() {
    // Further calls before the next frame return here: ten tiles added in one frame lead to one
    // update.
    if (std::exchange(_updateScheduled, true))
        co_return;
    const CancellationToken token = _stateUpdateCts.Restart();
    co_await NextFrame(token);
    // Cleared before presenting, so a change during the window's delay can schedule a new update.
    _updateScheduled = false;
    UpdateEmptyState();
    co_await Present(token);
}

void EmptyFeedStateHandler::UpdateEmptyState() {
    // With no tiles under InProgress or Finished, neither value fits and the old one stays.
    if (_tiles->HasItems() || _filter->Filter() == LevelsFeedFilterType::NotFinished)
        CurrentEmptyStateProperty->SetValue(!_tiles->HasItems());
}

Task<> EmptyFeedStateHandler::Present(CancellationToken) {
    ShowEmptyStatePanelProperty->SetValue(CurrentEmptyState());
    return {};
}

void EmptyFeedStateHandler::CancelUpdate() {
    ShowEmptyStatePanelProperty->SetValue(false);
    CurrentEmptyStateProperty->SetValue(false);
}

void EmptyFeedStateHandler::DropPendingUpdate() {
    _stateUpdateCts.Cancel();
    // A cancelled wait does not reach the line that clears the flag; left set, it would turn away
    // later calls.
    _updateScheduled = false;
}

void EmptyLevelsFeedStateHandler::CancelUpdate() {
    // Dropped first, so a waiting update cannot raise the flags again after they are cleared.
    DropPendingUpdate();
    EmptyFeedStateHandler::CancelUpdate();
}

Task<> EmptyLevelsFeedStateHandler::Present(CancellationToken token) {
    if (CurrentEmptyState()) {
        ShowLevelsSetOfferProperty->SetValue(CanOfferLevelsSet());
        // A missing key counts as true. The offer being possible also means that the feature def
        // read below is not null.
        if (ShowLevelsSetOfferProperty->GetValue() && _storage->GetBool(ColdStartSaveKey).value_or(true)) {
            co_await DelayRealtime(_collections->Def()->EmptyCollectionFeatureDef->ShowDelay, token);
            // A lesson is not interrupted, and the flag stays set, so a later visit shows the window.
            if (_tutorials && _tutorials->IsPlaying())
                co_return;
            _windows->GetScreen<NoPaintingsWindow>()->Activate();
            _storage->SetBool(ColdStartSaveKey, false);
            co_return;
        }
    }
    co_await EmptyFeedStateHandler::Present(token);
}

bool EmptyLevelsFeedStateHandler::CanOfferLevelsSet() const {
    const Ref<EmptyCollectionFeatureDef> feature = _collections->Def()->EmptyCollectionFeatureDef;
    const Ref<LevelsSetOfferDef> offer = feature ? feature->LevelsSetOfferDef : nullptr;
    // With ChooseFromCount 3 and SetSize 4, 12 uncollected pictures are enough and 11 are not.
    return offer && std::ssize(_levelsController->GetAllNotCollectedLevels()) >=
                        static_cast<ptrdiff_t>(offer->ChooseFromCount) * offer->SetSize;
}

} // namespace TansyBrook
