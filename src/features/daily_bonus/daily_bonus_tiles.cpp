/*
 * Carries a day's tile from the tap to its reward. A tap passes the base class's guard, starts the
 * take for that kind of day, and raises an event whose listener then awaits two tasks: whether the
 * reward was acquired, and when its display is over. Item and card days hand the take to a window
 * and pass on its answer, while a loot box day runs a command and completes its own task sources.
 * The progress cell only works out where its pin stands.
 */
#include "features/daily_bonus/daily_bonus_tiles.h"

#include <fmt/format.h>

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/daily_bonus/daily_bonuses_def.h"
#include "features/daily_bonus/daily_bonus_controller.h"
#include "features/daily_bonus/daily_bonuses_window.h"
#include "features/daily_bonus/lucky_painting_daily_bonus_window.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "features/loot_boxes/open_commands.h"
#include "model/resources/resource_change_reason.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE_ENUM(DailyBonus::DailyBonusStateType, Completed, CompletedRecently, Current, Future);
DESCRIBE_ENUM(DailyBonusProgressCell::PinState, None, Left, Right);

DESCRIBE(DailyBonus, Context) {
    ABSTRACT();
    PROPERTY(DayNumber);
    PROPERTY(CurrentStateProperty);
    PROPERTY(ShowingAnimation);
    PROPERTY(ActivatingAnimation);
    PROPERTY(CompletingAnimation);
    COMMAND(OnTakeRewardClick);
}

DESCRIBE(ItemDailyBonus, DailyBonus) {
    PROPERTY(IconPath);
    PROPERTY(TitleKey);
    PROPERTY(ItemAmount);
}

DESCRIBE(LootboxDailyBonus, DailyBonus) {}
DESCRIBE(LuckyPaintingDailyBonus, DailyBonus) {}

DESCRIBE(DailyBonusProgressCell, Context) {
    PROPERTY(DayIndex);
    PROPERTY(IsLast);
    PROPERTY(IsInitiallyFilled);
    PROPERTY(PinDayIndex);
    PROPERTY(HasPin);
    PROPERTY(PinRelativePosition);
    // The position is -1 even on a cell without a pin, so HasPin has to be tested too, or such a
    // cell would count as pinned on the left.
    COMPUTED("IsPinLeft", self.HasPin && self.PinRelativePosition < 0);
    COMPUTED("IsPinRight", self.HasPin && self.PinRelativePosition > 0);
    PROPERTY(PinShowing);
    PROPERTY(FillingAnimation);
}

DailyBonus::DailyBonus(DailyBonusStateType state, int dayNumber) : DayNumber(dayNumber) {
    CurrentStateProperty->SetValue(static_cast<int>(state));
}

void DailyBonus::OnTakeRewardClick() {
    // The state is tested first, so a tap on another day leaves the flag alone. The flag is never
    // cleared: a tile starts one take in its life, even when that take ends without a reward.
    if (State() != DailyBonusStateType::Current || std::exchange(_isTaking, true))
        return;
    // Runs ahead of the event because the listener asks for the outcome at once, and an item or
    // card tile that has no window yet would answer false.
    OnTakeReward();
    OnTakeRewardEvent.Raise(this);
}

// Def takes over the pointer and is declared ahead of the strings, so they must read Def: def is
// already moved from.
ItemDailyBonus::ItemDailyBonus(Ref<ItemDailyBonusDef> def, DailyBonusStateType state, int dayNumber)
    : DailyBonus(state, dayNumber),
      Def(std::move(def)),
      IconPath(Def->Icon),
      TitleKey(Def->ItemName),
      ItemAmount(Def->ItemAmount) {}

void ItemDailyBonus::OnTakeReward() {
    _claim = _windows->GetScreen<ItemDailyBonusWindow>(Def);
    _claim->Activate();
}

Task<bool> ItemDailyBonus::WaitUntilRewardAcquired() {
    co_return _claim ? co_await _claim->WaitForAcquisition() : false;
}

Task<> ItemDailyBonus::WaitUntilFinished() {
    // The calendar stays until the claimed items have reached their places on the main screen.
    if (_claim && co_await _claim->WaitForAcquisition())
        co_await _claim->WaitUntilPresented();
}

LootboxDailyBonus::LootboxDailyBonus(Ref<LootboxDailyBonusDef> def, DailyBonusStateType state, int dayNumber)
    : DailyBonus(state, dayNumber), Def(std::move(def)) {}

void LootboxDailyBonus::Setup() {
    DailyBonus::Setup();
    _box = _lootBoxes->Find(Def->LootboxId);
    if (!_box)
        Log::Error("Failed to find lootbox with id '" + Def->LootboxId + "'");
}

void LootboxDailyBonus::OnTakeReward() {
    Open();
}

Task<> LootboxDailyBonus::Open() {
    // Runs on every way out, so whoever awaits the take is not left hanging. After a successful
    // opening the false comes second and relies on the first result standing.
    const Finally done([this] {
        _acquired.SetResult(false);
        _finished.SetResult();
    });
    if (!_box) {
        Log::Error("Failed to take lootbox reward. Lootbox not found.");
        co_return;
    }
    try {
        // With nothing the box can give now (no picture left to draw), the day stays to take: it is never taken
        // without its gift.
        if (!_lootBoxes->IsRewardAvailable(_box, ResourceChangeReasons::DBLootBox)) {
            Log::Trace("[LootboxDailyBonus] The box " + Def->LootboxId + " has nothing to give; the day stays to take");
            co_return;
        }
        _funnel->Send(FunnelShortcuts::DailyBonus::DailyBonusLootboxOpened);
        // The day is counted as the box's pictures are given, before the save that holds them.
        co_await _commands->ExecuteAsync<OpenLootBoxCommand>(
            _box, AdditionalOperationInfo(ResourceChangeReasons::DBLootBox, "DailyBonus"), [this] {
                // The day is counted before the waiter is released. _finished follows only when
                // the whole command has ended.
                _controller->MarkRewardAsTaken();
                _acquired.SetResult(true);
            });
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

LuckyPaintingDailyBonus::LuckyPaintingDailyBonus(Ref<LuckyPaintingDailyBonusDef> def, DailyBonusStateType state,
                                                 int dayNumber)
    : DailyBonus(state, dayNumber), Def(std::move(def)) {}

void LuckyPaintingDailyBonus::OnTakeReward() {
    Play();
}

Task<> LuckyPaintingDailyBonus::Play() {
    const Finally done([this] { _finished.SetResult(); });
    try {
        // Set before the first suspension, so the wait for the outcome finds the window. If this
        // throws, _cards stays null and the answer is false.
        _cards = _windows->GetScreen<LuckyPaintingDailyBonusWindow>(Def->LuckyPainting);
        co_await _cards->CreateActivateAndWaitWhileActive();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<bool> LuckyPaintingDailyBonus::WaitUntilRewardAcquired() {
    co_return _cards ? co_await _cards->WaitForAcquisition() : false;
}

DailyBonusProgressCell::DailyBonusProgressCell(int dayIndex, bool isLast, bool isInitiallyFilled, PinState pinState)
    : DayIndex(dayIndex), IsLast(isLast), IsInitiallyFilled(isInitiallyFilled) {
    // For day index 4, Left pins day 3 and keeps the default position of -1, Right pins day 4 at
    // position 1, and None leaves the pinned day at 0, which makes HasPin false.
    switch (pinState) {
    case PinState::None: break;
    case PinState::Left: PinDayIndex = DayIndex - 1; break;
    case PinState::Right:
        PinDayIndex = DayIndex;
        PinRelativePosition = 1;
        break;
    default: throw std::out_of_range(fmt::format("pinState {} is not a pin state", static_cast<int>(pinState)));
    }
    HasPin = PinDayIndex > 0;
}

} // namespace TansyBrook
