/*
 * Builds the calendar from the active days, plays its opening step by step, and runs a take from
 * the tap until the window is destroyed. Activation leads to Open, which builds on its first run;
 * the current tile's event leads to Take, which awaits the tile's two tasks. The count of days
 * taken is copied once into _taken, and states, pins and animation indexes derive from it. The
 * item claim window sits at the other end of a take and completes the tasks its tile waits on.
 */
#include "features/daily_bonus/daily_bonuses_window.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/daily_bonus/daily_bonuses_def.h"
#include "engine/ui/layout/layout.h"
#include "features/daily_bonus/daily_bonus_controller.h"
#include "model/daily_bonus/daily_bonuses_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/rewards_controller.h"
#include "notices/ask_notifications_window.h"
#include "persistence/game_state_controller.h"
#include "rewards/flow_rewards_command.h"
#include "runtime/text/format.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

namespace Steps = FunnelShortcuts::DailyBonus;
using State = DailyBonus::DailyBonusStateType;
constexpr float ShowingStep = 0.04f;

// With 3 days taken, indexes 0 and 1 are Completed, 2 is CompletedRecently, 3 is Current and the
// rest are Future. With none taken the first day is Current; with all taken no day is.
State StateOf(int index, int taken) {
    if (index < taken - 1)
        return State::Completed;
    if (index == taken - 1)
        return State::CompletedRecently;
    return index == taken ? State::Current : State::Future;
}

} // namespace

DESCRIBE(DailyBonusesWindow, Window) {
    PROPERTY(Bonuses);
    PROPERTY(ProgressCells);
    PROPERTY(FocusedBonusProperty);
    PROPERTY(FocusImmediatelyProperty);
    PROPERTY(IsScrollingProperty);
    PROPERTY(IsRightMascotVisible);
    PROPERTY(ProgressShowing);
    PROPERTY(RightMascotShowing);
    PROPERTY(TitleShowing);
    COMMAND(OnRecenterClick);
}

DESCRIBE(ItemDailyBonusWindow, Window) {
    PROPERTY(IconPath);
    PROPERTY(ItemName);
    PROPERTY(ItemAmount);
    COMMAND(OnClaimClick);
}

void DailyBonusesWindow::Setup() {
    Window::Setup();
    SetFullscreen(true);
}

void DailyBonusesWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        Open();
}

void DailyBonusesWindow::Build() {
    // Open calls this on each activation, and a second pass would add the tiles and cells again.
    if (std::exchange(_isBuilt, true))
        return;
    const std::vector<Ref<DailyBonusDef>> days = _data->ActiveBonuses();
    _taken = _data->TakenRewards;
    const int count = static_cast<int>(days.size());
    for (int index = 0; index < count; ++index) {
        const Ref<DailyBonusDef>& day = days[index];
        const DailyBonus::DailyBonusStateType state = StateOf(index, _taken);
        Ref<DailyBonus> tile;
        if (const auto item = day.As<ItemDailyBonusDef>())
            tile = _container->Create<ItemDailyBonus>(item, state, index + 1);
        else if (const auto box = day.As<LootboxDailyBonusDef>())
            tile = _container->Create<LootboxDailyBonus>(box, state, index + 1);
        else if (const auto cards = day.As<LuckyPaintingDailyBonusDef>())
            tile = _container->Create<LuckyPaintingDailyBonus>(cards, state, index + 1);
        if (!tile) {
            Log::Error(Format("[DailyBonusesWindow] Unknown BonusDef type: {0}", day->ClassName()));
            continue;
        }
        if (state == State::Current)
            tile->OnTakeRewardEvent.Subscribe(this, &DailyBonusesWindow::OnTakeReward);
        Bonuses->Add(tile);
    }
    // The first day has no cell, so cell 0 leads into day 2. With 7 days and 2 taken, cell 2 has a
    // left pin showing the current day 3, and cell 5 a right pin for day 7; cell 0 starts filled
    // and Open fills cell 1. Left wins where both fit, as with 5 taken.
    for (int index = 0; index + 1 < count; ++index) {
        using Pin = DailyBonusProgressCell::PinState;
        const Pin pin = index == _taken ? Pin::Left : index + 2 == count ? Pin::Right : Pin::None;
        ProgressCells->Add(New<DailyBonusProgressCell>(index + 2, index + 2 == count, index < _taken - 1, pin));
    }
    IsRightMascotVisible = count == _taken + 1;
}

Task<> DailyBonusesWindow::Open() {
    try {
        Build();
        _funnel->Send(Steps::DailyBonusOpen);
        co_await UntilVisible();
        if (const Ref<SceneObject> content = Node()->Find("Content"))
            Layout::Rebuild(*content);
        FocusOnCurrent(true);

        // These are not awaited, so they may overlap the strip's animation; each step after them
        // waits for the one before.
        for (int index = 0; index < Bonuses->Count(); ++index)
            Bonuses->At(index)->ShowingAnimation->Animate(ShowingStep * static_cast<float>(index));
        co_await ProgressShowing->AnimateAsync();
        // With nothing taken there is no tile to complete. With all 7 days taken, index 6 has a
        // tile but no cell, hence the separate bounds.
        if (_taken > 0) {
            if (_taken - 1 < Bonuses->Count())
                co_await Bonuses->At(_taken - 1)->CompletingAnimation->AnimateAsync();
            if (_taken - 1 < ProgressCells->Count())
                co_await ProgressCells->At(_taken - 1)->FillingAnimation->AnimateAsync();
        }
        if (_taken < Bonuses->Count())
            co_await Bonuses->At(_taken)->ActivatingAnimation->AnimateAsync();
        // On the last of 7 days _taken is 6 but the cells end at 5, whose right pin shows that
        // day.
        if (ProgressCells->Count() > 0)
            co_await ProgressCells->At(std::min(_taken, ProgressCells->Count() - 1))->PinShowing->AnimateAsync();
        if (IsRightMascotVisible)
            co_await RightMascotShowing->AnimateAsync();
        co_await TitleShowing->AnimateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void DailyBonusesWindow::OnRecenterClick() {
    if (!IsScrollingProperty->GetValue())
        FocusOnCurrent(false);
}

void DailyBonusesWindow::FocusOnCurrent(bool immediately) {
    // The mode goes first so that it is in place when the focus changes. Emptying the focus makes
    // a return to the same tile a change again, and leaves no focus when no day is current.
    FocusImmediatelyProperty->SetValue(immediately);
    FocusedBonusProperty->SetValue({});
    for (const Ref<DailyBonus>& tile : Bonuses->Items()) {
        if (tile->State() == State::Current) {
            FocusedBonusProperty->SetValue(tile->SceneObject());
            return;
        }
    }
}

void DailyBonusesWindow::OnTakeReward(const Ref<DailyBonus>& tile) {
    Take(tile);
}

// The Ref is taken by value, so the coroutine's own copy keeps the tile alive across its waits.
Task<> DailyBonusesWindow::Take(Ref<DailyBonus> tile) {
    try {
        tile->OnTakeRewardEvent.UnsubscribeAll(this);
        SetActive(false);
        _funnel->Send(Steps::DailyBonusRewardTap);
        // The tile counts the day itself, once the reward is applied and before the save that holds it. A take that
        // ends without the reward closes the calendar with the day still to take.
        if (co_await tile->WaitUntilRewardAcquired()) {
            co_await tile->WaitUntilFinished();
            if (_notifications->IsAuthorizationRequestRequired())
                co_await _container
                    ->Create<ShowAskNotificationsWindowTask<DailyBonusAskNotificationsWindow>>("dailybonus")
                    ->RunAsync({}, {});
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Outside the try, so the calendar goes after a reward, a take without one, or a logged
    // exception alike.
    Destroy();
}

ItemDailyBonusWindow::ItemDailyBonusWindow(Ref<ItemDailyBonusDef> def)
    : Window("UI/DailyBonusWindow/ItemDailyBonusWindow"),
      IconPath(def->IconLarge.empty() ? def->Icon : def->IconLarge),
      ItemName(def->ItemName),
      ItemAmount(def->ItemAmount),
      _def(std::move(def)) {}

Task<> ItemDailyBonusWindow::OnClaimClick() {
    if (std::exchange(_isClaiming, true))
        co_return;
    const Finally presented([this] { _presented.SetResult(); });
    try {
        // One filtered list is both applied and flown, so what is shown matches what is given.
        RewardList rewards;
        std::ranges::copy_if(_def->Rewards, std::back_inserter(rewards), [](const Ref<RewardDef>& reward) {
            return reward && RestrictionDefUtils::IsPasses(reward->Restrictions);
        });
        // Rewards and day are both in place before the save, so that one save holds them together,
        // and success is reported only afterwards.
        _rewards->Apply(rewards, {ResourceChangeReasons::FreeDailyBonus, ResourceChangeReasons::FreeDailyBonus});
        _controller->MarkRewardAsTaken();
        _state->Save(true);
        _acquired.SetResult(true);
        Destroy();
        co_await _commands->ExecuteAsync<FlowRewardsCommand>(rewards);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ItemDailyBonusWindow::Dispose() {
    // After a claim this second result relies on the first one standing. _presented is left to a
    // claim that has begun, or the calendar would close before the items have landed.
    _acquired.SetResult(false);
    if (!_isClaiming)
        _presented.SetResult();
    Window::Dispose();
}

} // namespace TansyBrook
