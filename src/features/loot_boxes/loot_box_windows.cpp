/*
 * Shows pictures that are already granted: each becomes a hidden tile in DroppedItems, a flight
 * uncovers it, and a claim command ends the window. LootBoxWindow deals one picture a tap and
 * counts down NeedToDropCountProperty, while SmallLootBoxWindow deals the whole list in one run.
 * IsDropFinishedProperty separates the taps that deal from the tap that claims, and _lockClicks
 * drops taps in between. Both take _dropLevels from its end.
 */
#include "features/loot_boxes/loot_box_windows.h"

#include <fmt/format.h>

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/level_item.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "features/loot_boxes/animation_handlers.h"
#include "features/loot_boxes/claim_commands.h"
#include "features/loot_boxes/loot_box_item.h"
#include "library/levels_feed_window.h"
#include "runtime/types/describe.h"
#include "services/haptics/haptics_service.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/back_button_handler.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(LootBoxWindowBase, Window) {
    PROPERTY(IsDropFinishedProperty);
    PROPERTY(DroppedItems);
}

DESCRIBE(LootBoxWindow, LootBoxWindowBase) {
    PROPERTY(LootBoxIsOpenedProperty);
    PROPERTY(NeedToDropCountProperty);
    COMMAND(OnClick);
}

DESCRIBE(SmallLootBoxWindow, LootBoxWindowBase) {
    COMMAND(OnClick);
}

Ref<LevelItem> LootBoxWindowBase::InsertTile(int position, const Ref<LevelData>& picture) {
    const Ref<LevelItem> tile = _tiles->CreateHidden(picture);
    DroppedItems->Insert(position, tile);
    return tile;
}

Task<> LootBoxWindowBase::FlyToTile(Ref<LevelItem> tile, std::string effectKey, std::string source, bool lockInputs) {
    // Callers wait for frames before they come here, so the window may have gone in the meantime.
    if (IsDestroyed())
        co_return;
    const auto flight = _container->Create<ResourceFlowOperation>();
    flight->Initialize(this)
        .SetInputsLocked(lockInputs)
        .SetContext(tile)
        .SetEffectKey(std::move(effectKey))
        .SetSource(source)
        .SetTarget(DroppedTileTarget(*tile->LevelData))
        .Run();
    co_await flight->WaitForTargetFeedback();
    tile->SetIsHidden(false);
}

Task<> LootBoxWindowBase::Claim(Ref<IExecutableAsyncCommand> command) {
    // Runs on every way out, also when Execute throws, so a failed command cannot leave the window
    // standing.
    const Finally close([this] {
        ClearTiles(*DroppedItems);
        Destroy();
    });
    co_await command->Execute();
}

void LootBoxWindowBase::Dispose() {
    Window::Dispose();
    // Covers a window that goes without Claim; after Claim the row is already empty.
    ClearTiles(*DroppedItems);
}

void LootBoxWindow::Setup() {
    // An empty list starts as finished, so the first tap goes straight to DropToCollection.
    NeedToDropCountProperty->SetValue(static_cast<int>(_dropLevels.size()));
    IsDropFinishedProperty->SetValue(_dropLevels.empty());
    Window::Setup();
    _animations = Node()->GetComponentInChildren<LootBoxAnimationsEventsHandler>(true);
}

void LootBoxWindow::OnClick() {
    if (_lockClicks)
        return;
    if (IsDropFinished()) {
        DropToCollection();
        return;
    }
    // Read before this tap opens the box, so that a box with one picture is not finished by the
    // tap that deals it. With one picture, tap 1 takes the count from 1 to 0 and tap 2 finishes;
    // with two, tap 2 deals the last one and finishes at once. A tap while FinishDrop waits for
    // the hide event finds the box shut and skips the animation.
    const bool wasOpened = LootBoxIsOpened();
    if (NeedToDropCount() > 0) {
        LootBoxIsOpenedProperty->SetValue(true);
        DropNext();
    }
    if (NeedToDropCount() == 0 && wasOpened)
        FinishDrop();
    else if (!LootBoxIsOpened() && _animations)
        _animations->Skip();
}

Task<> LootBoxWindow::DropNext() {
    _lockClicks = true;
    _haptics->Play(HapticPresetKey::ChestDrop);
    SoundEngine::PostEvent(SoundIds::EVENTS::LOOTBOX_INTERACTION, Node());
    NeedToDropCountProperty->SetValue(NeedToDropCount() - 1);
    // The count is already lowered, so it is the index of the picture: with three left it is now
    // 2, the last one. The tile goes to the middle of the row: with 0, 1, 2, 3 tiles present it
    // lands at 0, 1, 1, 2.
    const Ref<LevelItem> tile = InsertTile((DroppedItems->Count() + 1) / 2, _dropLevels.at(NeedToDropCount()));
    if (_animations) {
        _animations->Skip();
        co_await _animations->WaitNextDropEventAsync();
    }
    // Clicks are free again before the flight, so the next picture can be dealt while this one is
    // still in the air.
    _lockClicks = false;
    co_await DelayFrames(2); // The tile needs its place in the row before anything can aim at it.
    co_await FlyToTile(tile, "ResourceEffects/Picture", "LootBox", false);
}

Task<> LootBoxWindow::FinishDrop() {
    LootBoxIsOpenedProperty->SetValue(false);
    if (_animations)
        co_await _animations->WaitHideEventAsync();
    IsDropFinishedProperty->SetValue(true);
}

void LootBoxWindow::DropToCollection() {
    // Stays locked for the rest of the window's life, which keeps the claim to a single run. The
    // two checks below only log; the claim still runs and closes the window.
    _lockClicks = true;
    if (_dropLevels.empty())
        Log::Error(
            fmt::format("Nothing to drop to levels collection.\nDroppedItems count: {}\n", DroppedItems->Count()),
            LogMessageImportance::Low);
    if (!DroppedItems->HasItems())
        Log::Error(
            fmt::format("Items not dropped, but trying to make flows.\ndropLevels count: {}\n", _dropLevels.size()),
            LogMessageImportance::Low);
    if (_openWindows->IsWindowExists<LevelsFeedWindow>())
        Claim(_commands->Create<ClaimLevelsToCollectionCommand>(_dropLevels));
    else
        Claim(_commands->Create<ClaimLevelsToFeedButtonCommand>(_dropLevels));
}

void SmallLootBoxWindow::OnActiveChanged(bool isActive) {
    HoldBackKey(isActive);
    if (const auto animations = Node()->GetComponent<SmallLootBoxWindowAnimationsEventHandler>()) {
        // Dropping the old subscription first keeps a repeated activation from dealing the list
        // twice for one event.
        animations->DropEventRaised.UnsubscribeAll(this);
        if (isActive)
            animations->DropEventRaised.Subscribe(this, [this] { DropAll(); });
    } else if (isActive) {
        DropAll();
    }
}

Task<> SmallLootBoxWindow::DropAll() {
    IsDropFinishedProperty->SetValue(false);
    _item->IsIconHidedProperty->SetValue(true);
    std::vector<Task<>> flights;
    // With three pictures the indexes run 2, 1, 0. The window can go during the frame delay, hence
    // the check on each round.
    for (size_t left = _dropLevels.size(); left > 0 && !IsDestroyed(); --left) {
        const Ref<LevelItem> tile = InsertTile(DroppedItems->Count(), _dropLevels[left - 1]);
        co_await DelayFrames(2);
        flights.push_back(FlyToTile(tile, "ResourceEffects/PictureUnpack", "LootBoxWindow/FreeLootBox", true));
    }
    co_await WhenAll(flights);
    HoldBackKey(false);
    IsDropFinishedProperty->SetValue(true);
}

Task<> SmallLootBoxWindow::OnClick() {
    // The exchange stands last, so a tap refused by the first two checks leaves the lock open.
    if (!IsDropFinished() || IsDestroyed() || std::exchange(_lockClicks, true))
        co_return;
    HoldBackKey(true);
    co_await NextFrame();
    co_await Claim(_commands->Create<ClaimLevelsToCollectionCommand>(_dropLevels));
}

void SmallLootBoxWindow::HoldBackKey(bool hold) {
    // Passes on changes only, so the calls to the handler stay paired and Dispose can release a
    // key that DropAll has already released.
    if (std::exchange(_holdsBackKey, hold) != hold)
        _backKey->SetLocked(hold);
}

void SmallLootBoxWindow::Dispose() {
    LootBoxWindowBase::Dispose();
    HoldBackKey(false);
    _item->IsIconHidedProperty->SetValue(false);
}

} // namespace TansyBrook
