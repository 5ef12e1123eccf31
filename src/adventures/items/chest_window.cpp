/*
 * Takes a chest window through its steps, one tap at a time. OnClick picks the step from the
 * opened flag, the count still to drop and the finished flag, while _lockClicks bars taps during a
 * step that must not overlap another. Each DropNext makes a hidden tile and sends a flight to it,
 * and the landing reveals the tile. The end is tracked twice: IsDropFinished, set once the box has
 * hidden, lets the last tap through, and _allDropped, completed when the last flight lands or
 * fails, is what the claim then waits for.
 */
#include "adventures/items/chest_window.h"

#include <fmt/format.h>

#include "adventures/windows/adventure_commands.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/rewards/picture_reward_results.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/catalogue/levels_collection_def.h"
#include "engine/scene/scene_object.h"
#include "features/loot_boxes/animation_handlers.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/haptics/haptics_service.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/flow/resource_flow_operation.h"

namespace TansyBrook {

namespace {

constexpr char ChestMouth[] = "LootBox";
constexpr char TilePrefix[] = "LootBoxWindow/";

} // namespace

DESCRIBE(IChestItemContext, IPageContext) {
    PROPERTY(Id);
}

DESCRIBE(ChestLevelItem, LevelItem, IChestItemContext) {}

DESCRIBE(EmptyChestItemContext, Context, IChestItemContext) {
    PROPERTY(IsHiddenProperty);
}

DESCRIBE(ChestWindow, Window) {
    PROPERTY(LootBoxIsOpenedProperty);
    PROPERTY(NeedToDropCountProperty);
    PROPERTY(IsDropFinishedProperty);
    PROPERTY(DroppedItems);
    COMMAND(OnClick);
}

Ref<ChestLevelItem> LevelsChestItemsFactory::Create(const Ref<LevelRewardResult>& result) const {
    const Ref<LevelData>& level = result->Level;
    const Ref<LevelsSizesDef> size = _collections->GetLevelSizeDef(level);
    // Whether a picture is new depends on the clock, so the tile keeps the answer from the moment
    // it was made.
    const bool isViewed = !level->IsMarkedNew(_time->GetUtcTime());
    return New<ChestLevelItem>(level, isViewed, size ? size->SizeTag : "");
}

Ref<IChestItemContext> CustomChestItemsFactory::Create(const Ref<IRewardResult>& result) const {
    if (const Ref<LevelRewardResult> picture = result.As<LevelRewardResult>())
        return _levels->Create(picture);
    return New<EmptyChestItemContext>();
}

Ref<ResourceFlowOperation> ChestItemFlowOperationFactory::Create(const Ref<IChestItemContext>& tile) const {
    const auto flight = _container->Create<ResourceFlowOperation>();
    flight->SetEffectKey(tile.Is<LevelItem>() ? PictureEffect : RewardEffect).SetContext(tile);
    return flight;
}

ChestWindow::ChestWindow(RewardResultList rewards) : Window("UI/Adventure/ChestWindow"), _rewards(std::move(rewards)) {}

void ChestWindow::Setup() {
    NeedToDropCountProperty->SetValue(static_cast<int>(_rewards.size()));
    // An empty chest has nothing to wait for: the first tap closes it.
    if (_rewards.empty()) {
        IsDropFinishedProperty->SetValue(true);
        _allDropped.SetResult();
    }
    Window::Setup();
}

Weak<LootBoxAnimationsEventsHandler> ChestWindow::Animations() {
    // The search runs once, even if it finds nothing. The flag is set before the node is checked,
    // so the first call has to come when the window already has its node.
    if (!std::exchange(_animationsLookedUp, true) && Node())
        _animations = Node()->GetComponentInChildren<LootBoxAnimationsEventsHandler>(true);
    return _animations;
}

// With two rewards, the first tap opens the box and drops one (2 to 1), and the second drops the
// other (1 to 0). Taps then do nothing until FinishDrop sets IsDropFinished, and the next one
// claims.
void ChestWindow::OnClick() {
    if (_lockClicks)
        return;
    if (!LootBoxIsOpened() && NeedToDropCount() > 0) {
        LootBoxIsOpenedProperty->SetValue(true);
        DropNext();
    } else if (IsDropFinished()) {
        DropToCollectionAsync();
    } else if (NeedToDropCount() > 0) {
        DropNext();
    }
}

Task<> ChestWindow::DropNext() {
    try {
        _lockClicks = true;
        _haptics->Play(HapticPresetKey::ChestDrop);
        SoundEngine::PostEvent(SoundIds::EVENTS::LOOTBOX_INTERACTION, Node());
        NeedToDropCountProperty->SetValue(NeedToDropCount() - 1);
        // Kept in a local because another tap can lower the count while this drop is still
        // waiting.
        const bool isLast = NeedToDropCount() == 0;
        // The count, already lowered, serves as the index, so rewards come out back to front:
        // three rewards drop as 2, 1, 0.
        const Ref<IChestItemContext> tile = _tiles->Create(_rewards.at(NeedToDropCount()));
        // The tile takes up its place in the row unseen, which gives the flight somewhere to land.
        tile->SetIsHidden(true);
        // New tiles go into the middle, the upper middle for an odd count.
        DroppedItems->Insert((DroppedItems->Count() + 1) / 2, tile);

        if (const Ref<LootBoxAnimationsEventsHandler> animations = Animations()) {
            animations->Skip();
            co_await animations->WaitNextDropEventAsync();
        }
        // Taps are let through before the flight starts, so the next reward can drop while this
        // one is still in the air.
        _lockClicks = false;
        co_await NextFrame(); // The tile needs its place in the row before anything can aim at it.

        const Ref<ResourceFlowOperation> flight = _flights->Create(tile);
        flight->Initialize(this)
            .SetInputsLocked(false)
            .SetSource(ChestMouth)
            .SetTarget(TilePrefix + tile->Id())
            .AddTargetCallback({this, [this, tile, isLast](std::optional<int>) { OnTileLanded(tile, isLast); }});
        // A last flight that fails must complete the wait as well, or the claim could wait for a
        // landing that never comes.
        if (isLast)
            flight->WhenFailed({this, [this] { _allDropped.SetResult(); }});
        co_await NextFrame();
        flight->Run();

        if (isLast) {
            if (LootBoxIsOpened())
                FinishDrop();
            else if (const Ref<LootBoxAnimationsEventsHandler> animations = Animations())
                animations->Skip();
        }
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        // The error may have struck while taps were barred, and OnClick would then ignore every
        // later one.
        _lockClicks = false;
        Log::Exception(error);
    }
}

void ChestWindow::OnTileLanded(const Ref<IChestItemContext>& tile, bool isLast) {
    // Dispose clears the collection, so a landing reported after it leaves the tile alone.
    if (DroppedItems->Contains(tile))
        tile->SetIsHidden(false);
    if (isLast)
        _allDropped.SetResult();
}

Task<> ChestWindow::FinishDrop() {
    // The box cannot be opened again after this, because OnClick opens it only while rewards
    // remain.
    LootBoxIsOpenedProperty->SetValue(false);
    if (const Ref<LootBoxAnimationsEventsHandler> animations = Animations())
        co_await animations->WaitHideEventAsync();
    IsDropFinishedProperty->SetValue(true);
}

Task<> ChestWindow::DropToCollectionAsync() {
    _lockClicks = true;
    const Finally unlock([this] { _lockClicks = false; });
    try {
        // The box can finish hiding before the last tile lands, so the finished flag alone is not
        // enough to start the claim.
        co_await _allDropped.GetTask();
        if (_rewards.empty())
            Log::Error(
                fmt::format("Nothing to drop to levels collection.\nDroppedItems count: {}\n", DroppedItems->Count()),
                LogMessageImportance::Low);
        if (!DroppedItems->HasItems())
            Log::Error(
                fmt::format("Items not dropped, but trying to make flows.\ndropLevels count: {}\n", _rewards.size()),
                LogMessageImportance::Low);
        const Ref<ClaimChestDropCommand> claim = _commands->Create<ClaimChestDropCommand>(_rewards);
        SetActive(false);
        for (const Ref<IChestItemContext>& tile : *DroppedItems)
            tile->SetIsHidden(true);
        co_await claim->Execute();
        // The opener waits for the window's destruction, so it goes on only after the claim has
        // run.
        co_await DestroyAsync();
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ChestWindow::Dispose() {
    Window::Dispose();
    for (const Ref<IChestItemContext>& tile : DroppedItems->Items()) {
        if (const Ref<LevelItem> picture = tile.As<LevelItem>())
            picture->Dispose();
    }
    DroppedItems->Clear();
}

} // namespace TansyBrook
