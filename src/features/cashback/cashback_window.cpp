/*
 * Counts coupons up to the next milestone in one Show and returns what the controller has to do
 * next. Show resets the answer, rebuilds the milestone and progress items from the stored count,
 * animates the uncounted coupons, then waits until the window is hidden, for example by a reached
 * milestone or by Answer. The controller puts the reported count into the data, pays the milestone
 * and calls Show again for the rest. Milestones must be listed in rising order of coupons.
 */
#include "features/cashback/cashback_window.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "catalogue/rewards/picture_rewards.h"
#include "defs/cashback/cashback_def.h"
#include "engine/animation/ease.h"
#include "model/resources/resources_data.h"
#include "model/rewards/resource_rewards.h"
#include "runtime/types/describe.h"
#include "view/tween.h"

namespace TansyBrook {

DESCRIBE_ENUM(CashbackWindow::ResultType, Unknown, Closed, ToBank, MilestoneHit);
DESCRIBE_ENUM(CashbackMilestoneItem::State, Default, Current, Completed);
DESCRIBE_ENUM(CashbackProgressItem::State, Hidden, Filling, Filled);

DESCRIBE(CashbackMilestoneItem, Context) {
    PROPERTY(CouponsAmount);
    PROPERTY(Amount);
    PROPERTY(IsGold);
    PROPERTY(PBAmount);
    PROPERTY(IsCompleted);
    PROPERTY(IsCurrent);
    PROPERTY(IsDefault);
    PROPERTY(PlayCompletedProperty);
    PROPERTY(Def);
}

DESCRIBE(CashbackProgressItem, Context) {
    PROPERTY(IsActiveProperty);
    PROPERTY(IsActiveCouponsProperty);
    PROPERTY(CouponsProperty);
    PROPERTY(ProgressProperty);
}

DESCRIBE(CashbackWindow, Window) {
    PROPERTY(FirstMilestoneProperty);
    PROPERTY(CurrentCouponsProperty);
    PROPERTY(BlockClicksProperty);
    PROPERTY(Milestones);
    PROPERTY(ProgressItems);
    COMPUTED("EndTimeUtc", self._data->EndTimeUtcProperty);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnBankButtonClick);
}

namespace {

// Returns the first reward of the given type in list order, or null; with eligibleOnly, rewards
// whose restrictions do not pass are skipped.
template <class Reward>
Ref<Reward> FirstOf(const RewardList& rewards, bool eligibleOnly) {
    for (const Ref<RewardDef>& reward : rewards) {
        if (eligibleOnly && !RestrictionDefUtils::IsPasses(reward->Restrictions))
            continue;
        if (const Ref<Reward> found = reward.As<Reward>())
            return found;
    }
    return nullptr;
}

Ref<ResourceRewardDef> FirstResource(const RewardList& rewards, ResourceType type, bool eligibleOnly) {
    for (const Ref<RewardDef>& reward : rewards) {
        const Ref<ResourceRewardDef> resource = reward.As<ResourceRewardDef>();
        if (resource && resource->ResourceType == type &&
            (!eligibleOnly || RestrictionDefUtils::IsPasses(reward->Restrictions)))
            return resource;
    }
    return nullptr;
}

std::string WrongState(int processed, int coupons) {
    return fmt::format("Wrong state in data: cashback coupons were processed more [{}] than should be [{}]", processed,
                       coupons);
}

} // namespace

CashbackMilestoneItem::CashbackMilestoneItem(Ref<CashbackMilestoneDef> def, State state,
                                             CashbackRewardedType rewardedType)
    : Def(std::move(def)),
      CouponsAmount(Def->CouponsAmount),
      IsCompleted(state == State::Completed),
      IsCurrent(state == State::Current) {
    const RewardList& rewards = Def->Rewards;
    if (const auto bucks = FirstResource(rewards, ResourceType::PixelBucks, true))
        PBAmount = bucks->Amount();
    if (IsCompleted) {
        // What was paid, whatever the restrictions say now.
        if (rewardedType == CashbackRewardedType::Gold) {
            const auto gold = FirstResource(rewards, ResourceType::Gold, false);
            IsGold = true;
            Amount = gold ? gold->Amount() : 0;
        } else {
            // Unknown lands here too, and without a picture reward the amount is 0.
            const auto pictures = FirstOf<LevelsCountRewardDef>(rewards, false);
            Amount = pictures ? pictures->Count.Get() : 0;
        }
    } else if (const auto pictures = FirstOf<LevelsCountRewardDef>(rewards, true)) {
        // Pictures come before gold, the same preference by which PayMilestone records the type.
        Amount = pictures->Count;
    } else if (const auto gold = FirstResource(rewards, ResourceType::Gold, true)) {
        IsGold = true;
        Amount = gold->Amount();
    }
}

CashbackProgressItem::CashbackProgressItem(State state, int coupons, float progress) {
    switch (state) {
    // Leaves before the coupon count is set, as a hidden item has none to show.
    case State::Hidden: IsActiveProperty->SetValue(false); return;
    case State::Filling:
        IsActiveProperty->SetValue(true);
        IsActiveCouponsProperty->SetValue(true);
        ProgressProperty->SetValue(progress);
        break;
    case State::Filled:
        IsActiveProperty->SetValue(true);
        IsActiveCouponsProperty->SetValue(false);
        ProgressProperty->SetValue(1);
        break;
    default:
        throw std::invalid_argument(fmt::format("CashbackProgressItem Unknown State [{}]", static_cast<int>(state)));
    }
    CouponsProperty->SetValue(coupons);
}

void CashbackProgressItem::SetContent(int coupons, float progress) {
    CouponsProperty->SetValue(coupons);
    ProgressProperty->SetValue(progress);
}

Task<CashbackWindow::Result> CashbackWindow::Show() {
    // Closed is the answer unless a milestone or a button replaces it, so hiding the window in
    // another way counts as closing.
    _result.Type = ResultType::Closed;
    _result.MilestoneHit = nullptr;
    CurrentCouponsProperty->SetValue(_data->CouponsProcessed());
    Activate();
    UpdateUI();
    co_await TryProcessCoupons();
    co_await WhileVisible();
    co_return _result;
}

void CashbackWindow::UpdateUI() {
    BlockClicksProperty->SetValue(false);
    const int counted = _data->CouponsProcessed();
    const auto& milestones = _data->Def()->Milestones;
    FirstMilestoneProperty->SetValue(!milestones.empty() && counted < milestones.front()->CouponsAmount.Get());
    Milestones->Clear();
    ProgressItems->Clear();
    int previous = 0;
    bool isFirstPending = true;
    // With milestones at 10, 20 and 30 and 14 counted, the first is Completed, the second Current
    // with (14 - 10) / (20 - 10) = 0.4, and the third Default with 0.
    for (size_t index = 0; index < milestones.size(); ++index) {
        const Ref<CashbackMilestoneDef>& milestone = milestones[index];
        const int amount = milestone->CouponsAmount;
        auto state = CashbackMilestoneItem::State::Default;
        auto rewarded = CashbackRewardedType::Unknown;
        float progress = 0;
        if (counted >= amount) {
            state = CashbackMilestoneItem::State::Completed;
            // Throws when a reached milestone has no recorded type, so the controller must add one
            // for each before it shows the window again.
            rewarded = _data->RewardedTypes.at(index);
            progress = 1;
        } else if (isFirstPending) {
            state = CashbackMilestoneItem::State::Current;
            progress = amount > previous
                           ? static_cast<float>(counted - previous) / static_cast<float>(amount - previous)
                           : 1.0f;
            isFirstPending = false;
        }
        Milestones->Add(New<CashbackMilestoneItem>(milestone, state, rewarded));
        // The cast needs both enumerations in matching order: Default to Hidden, Current to
        // Filling, Completed to Filled.
        ProgressItems->Add(
            New<CashbackProgressItem>(static_cast<CashbackProgressItem::State>(state), counted, progress));
        previous = amount;
    }
}

Task<> CashbackWindow::TryProcessCoupons() {
    const int coupons = _resources->CashbackCoupons()->Amount();
    const int counted = _data->CouponsProcessed();
    if (coupons < counted)
        throw std::runtime_error(WrongState(counted, coupons));
    if (coupons == counted)
        co_return;
    const auto& milestones = _data->Def()->Milestones;
    // A milestone equal to the count has been reached already, so the next one must lie above it.
    const auto next = std::ranges::find_if(milestones, [counted](const Ref<CashbackMilestoneDef>& milestone) {
        return milestone->CouponsAmount.Get() >= counted + 1;
    });
    if (next == milestones.end())
        co_return;
    // Kept in members because ShowCount, called by the tween, receives only the progress.
    _previous = 0;
    for (const Ref<CashbackMilestoneDef>& milestone : milestones) {
        if (milestone->CouponsAmount.Get() <= counted)
            _previous = milestone->CouponsAmount;
    }
    _next = (*next)->CouponsAmount;
    _nextIndex = static_cast<int>(next - milestones.begin());

    // Answer ignores clicks while this is set, so a button cannot hide the window before the new
    // count is in the result.
    BlockClicksProperty->SetValue(true);
    // With 14 counted, 17 coupons and milestones at 10 and 20, the bar runs from 0.4 to 0.7. With
    // 35 coupons it stops at 1, and the rest waits for the next Show.
    const float span = static_cast<float>(_next - _previous);
    const float from = static_cast<float>(counted - _previous) / span;
    const float to = std::min(static_cast<float>(coupons - _previous) / span, 1.0f);
    {
        const InteractionsLockedScope locked = LockScope();
        co_await DelayRealtime(PauseSeconds, LifetimeCts().Token());
        co_await Tween::TweenTo(from, to, FillSeconds, {this, &CashbackWindow::ShowCount},
                                {.Curve = Ease::OutCubic, .Token = LifetimeCts().Token()});
        co_await DelayRealtime(PauseSeconds, LifetimeCts().Token());
    }
    // The milestone is not reached: the window stays open, and the type remains Closed or becomes
    // what Answer gives.
    if (coupons < _next) {
        _result.CouponsProcessed = coupons;
        BlockClicksProperty->SetValue(false);
        co_return;
    }
    Milestones->At(_nextIndex)->PlayCompletedProperty->SetValue(true);
    co_await DelayRealtime(CompletionSeconds, LifetimeCts().Token());
    _result.Type = ResultType::MilestoneHit;
    // Only up to the milestone, not all coupons, so that the controller pays each milestone in
    // turn.
    _result.CouponsProcessed = _next;
    _result.MilestoneHit = *next;
    // Hiding ends the wait in Show, which then returns the hit without a click.
    SetActive(false);
    BlockClicksProperty->SetValue(false);
}

void CashbackWindow::ShowCount(float progress) {
    // Rounded down, so a coupon counts only when complete: from 10 to 20 at 0.55, 10 + floor(5.5)
    // gives 15.
    const int count = _previous + static_cast<int>(std::floor(static_cast<float>(_next - _previous) * progress));
    CurrentCouponsProperty->SetValue(count);
    ProgressItems->At(_nextIndex)->SetContent(count, progress);
}

void CashbackWindow::Answer(ResultType type) {
    if (BlockClicksProperty->GetValue() || IsDestroyed())
        return;
    // The type is set before hiding, because hiding lets Show return the result.
    _result.Type = type;
    SetActive(false);
}

} // namespace TansyBrook
