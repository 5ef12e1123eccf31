/*
 * Keeps one cashback period at a time in the game's data: the active flag, its end, the coupons
 * already counted and what the reached milestones paid. StartInternal resets that state and opens
 * the window, TryProgress opens it again for uncounted coupons, and ShowWindow loops over the
 * window's answers, storing counts and paying milestones. The timer, TryProgress and the end of
 * that loop call TryEnd, which ends the period once its time is over or the last milestone is
 * counted. The coupon amount must not fall below the counted number while a period runs, or
 * TryProgress throws.
 */
#include "features/cashback/cashback_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/commands/command_executor.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "core/time/time_scheduler.h"
#include "defs/cashback/cashback_def.h"
#include "features/cashback/cashback_widget.h"
#include "features/cashback/cashback_window.h"
#include "main_screen/visibility/visibility_listener.h"
#include "model/cashback/cashback_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/bank/bank_commands.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/simple_notices.h"
#include "persistence/game_state_controller.h"
#include "rewards/basic_reward_screen.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// The code that the no-connection window shows when the bank cannot open.
constexpr char NoStoreCode[] = "CSB";

} // namespace

// The operations that act on the period come through here first, since the scheduler that
// DoSubscribe uses is made here rather than at construction.
void CashbackController::EnsureInitialized() {
    if (_initialized)
        return;
    _timeScheduler = New<CoroutineTimeScheduler>();
    if (const Ref<CashbackMilestoneDef>& last = _data->LastMilestone())
        _resourcesData->CashbackCoupons()->SetCapacity(last->CouponsAmount);
    _globalEvents->Subscribe(GlobalEventType::MetaEnded, this, &CashbackController::DoUnsubscribe);
    _initialized = true;
}

void CashbackController::DoSubscribe() {
    if (_subscribed || !_data->IsActive())
        return;
    ScheduleTimerEnd();
    _resourcesData->CashbackCoupons()->AmountProperty->OnChange.Subscribe(this, &CashbackController::OnCouponsChanged);
    _subscribed = true;
}

void CashbackController::DoUnsubscribe() {
    if (!_subscribed)
        return;
    _timeScheduler->RemoveTask(TimerId);
    _resourcesData->CashbackCoupons()->AmountProperty->OnChange.UnsubscribeAll(this);
    _subscribed = false;
}

void CashbackController::ScheduleTimerEnd() {
    _timeScheduler->RemoveTask(TimerId);
    if (!_data->IsActive())
        return;
    // TryEnd still counts the end second as running, hence the extra one: with the end at 1000 and
    // the time 940 the delay is 61, and at 1001 the period is over. An end already past gives 0.
    const int delay = std::max(0, _data->EndTimeUtc() - _timeProvider->GetUtcTime() + 1);
    _timeScheduler->AddTask(TimerId, delay, {this, &CashbackController::TryEnd});
}

void CashbackController::OnCouponsChanged() {
    _mainScreenListener->RunOnceOnAllVisible<TryProgressCashbackTask>();
}

Task<> CashbackController::TryStart() {
    EnsureInitialized();
    if (_data->IsActive() || !_data->LastMilestone())
        co_return;
    for (const Ref<EventScheduleDef>& schedule : _data->Def()->Schedules) {
        if (schedule->IsPasses(*_timeProvider)) {
            co_await StartInternal(schedule);
            co_return;
        }
    }
}

Task<> CashbackController::StartInternal(Ref<EventScheduleDef> schedule) {
    _data->SetIsActive(true);
    _data->SetEndTimeUtc(static_cast<int>(schedule->GetEndTime(*_timeProvider)));
    // The counted number goes to zero before the amount does, so a handler called by SetAmount
    // does not find the amount below it.
    _data->SetCouponsProcessed(0);
    _data->RewardedTypes.clear();
    _resourcesData->CashbackCoupons()->SetAmount(0);
    _gameStateController->Save(true);
    // EndInternal leaves the subscription in place, so it is dropped first; otherwise DoSubscribe
    // would return early and the timer would not be set for the new end.
    DoUnsubscribe();
    DoSubscribe();
    _analytics->SendEvent<ActionEvent>(ActionName, ActionEvent::StatusType::StartAction);
    co_await ShowWindow();
}

Task<> CashbackController::TryProgress() {
    EnsureInitialized();
    // An open window needs no second one: its loop reads the amount again after each pass and
    // picks up new coupons itself.
    if (!_data->IsActive() || _showingWindow)
        co_return;
    const Ref<ResourceData> coupons = _resourcesData->CashbackCoupons();
    const int processed = _data->CouponsProcessed();
    if (coupons->Amount() < processed)
        throw std::runtime_error(
            fmt::format("Wrong state in data: cashback coupons were processed more [{}] than should be [{}]", processed,
                        coupons->Amount()));
    const int last = _data->LastMilestone()->CouponsAmount;
    // Counting stops at the last milestone, so a surplus would keep the counted number below the
    // amount and ShowWindow would not leave its loop.
    if (coupons->Amount() > last)
        coupons->SetAmount(last);
    if (processed > 0) {
        const auto& milestones = _data->Def()->Milestones;
        // The window reads a type for each reached milestone, so missing entries are filled. With
        // 25 counted, milestones at 10, 20 and 30 and an empty list, two Unknown entries are
        // added.
        for (size_t index = 0; index < milestones.size() && processed >= milestones[index]->CouponsAmount.Get();
             ++index) {
            if (_data->RewardedTypes.size() <= index)
                _data->RewardedTypes.push_back(CashbackRewardedType::Unknown);
        }
    }
    if (_data->IsActive() && processed < coupons->Amount())
        co_await ShowWindow();
    else
        TryEnd();
    // Does nothing if TryEnd has just closed the period. A period that was already active at
    // startup begins to be listened to here, as TryStart returns early for it.
    DoSubscribe();
}

void CashbackController::TryEnd() {
    // While the window is up the period stays, even if the timer fires; ShowWindow calls this
    // again when its loop is over.
    if (!_data->IsActive() || _showingWindow)
        return;
    if (_data->EndTimeUtc() >= _timeProvider->GetUtcTime() &&
        _data->CouponsProcessed() < _data->LastMilestone()->CouponsAmount.Get())
        return;
    EndInternal();
}

void CashbackController::EndInternal() {
    // Cleared first: setting the amount below is a coupon change that can request TryProgress,
    // which then finds no active period and returns.
    _data->SetIsActive(false);
    ++_data->CompletedCount;
    _data->SetCouponsProcessed(0);
    _data->RewardedTypes.clear();
    _resourcesData->CashbackCoupons()->SetAmount(0);
    _gameStateController->Save(true);
    _analytics->SendEvent<ActionEvent>(ActionName, ActionEvent::StatusType::EndAction);
}

Task<> CashbackController::ShowWindow() {
    EnsureInitialized();
    // The widget cannot be pressed under the window, but a second loop would pay twice.
    if (std::exchange(_showingWindow, true))
        co_return;
    const Ref<CashbackWindow> window = _windows->GetScreen<CashbackWindow>();
    // Made after the check above, so a refused second call leaves the first one's flag alone. It
    // also runs when creating or showing the window throws.
    const Finally done([this, window] {
        window->Destroy();
        _showingWindow = false;
    });
    co_await window->CreateAsync();
    // The first pass shows the window even with nothing to count. With 25 coupons, none counted
    // and milestones at 10, 20 and 30, the passes report 10, 20 and 25, and closing the last one
    // ends the loop.
    for (bool forced = true;;) {
        if (window->IsDestroyed() ||
            (!forced && _data->CouponsProcessed() >= _resourcesData->CashbackCoupons()->Amount()))
            break;
        const CashbackWindow::Result result = co_await window->Show();
        forced = false;
        if (result.CouponsProcessed > 0) {
            _data->SetCouponsProcessed(result.CouponsProcessed);
            // A milestone saves once it is paid.
            if (result.Type != CashbackWindow::ResultType::MilestoneHit)
                _gameStateController->Save(false);
        }
        switch (result.Type) {
        case CashbackWindow::ResultType::Closed: break;
        case CashbackWindow::ResultType::ToBank: {
            // After the bank the window shows again, with what a purchase credited; after the notice that the store
            // is not there, only when something is left to count.
            const bool isStoreReady = _inAppsController->IsReady();
            co_await _commands->ExecuteAsync<ShowBankCommand>(New<BankWindow::BankContext>("CashbackWindow"),
                                                              NoStoreCode);
            forced = isStoreReady;
            break;
        }
        case CashbackWindow::ResultType::MilestoneHit: co_await PayMilestone(result.MilestoneHit); break;
        default:
            throw std::logic_error(
                fmt::format("CashbackController Unknown {} [{}]", "ResultType", static_cast<int>(result.Type)));
        }
    }
    // TryEnd gives up while the flag is set, and the guard would clear it only afterwards.
    _showingWindow = false;
    TryEnd();
}

Task<> CashbackController::PayMilestone(Ref<CashbackMilestoneDef> milestone) {
    RewardList rewards;
    std::ranges::copy_if(milestone->Rewards, std::back_inserter(rewards), [](const Ref<RewardDef>& reward) {
        return RestrictionDefUtils::IsPasses(reward->Restrictions);
    });
    _rewardsController->Apply(rewards, {ResourceChangeReasons::Cashback, "Cashback"});
    const bool gavePictures =
        std::ranges::any_of(rewards, [](const Ref<RewardDef>& reward) { return reward.Is<LevelsCountRewardDef>(); });
    // Appended, so entries match milestones by index only while milestones are paid in their
    // order.
    _data->RewardedTypes.push_back(gavePictures ? CashbackRewardedType::Pictures : CashbackRewardedType::Gold);
    // The count that reached the milestone and what it paid are stored together.
    _gameStateController->Save(true);
    const auto screen = _windows->GetScreen<BasicRewardScreen>(rewards);
    screen->SwitchToStackableTemplate();
    co_await screen->CreateActivateAndWaitWhileActive();
}

void CashbackController::ForceStart() {
    // The task is not awaited, so ForceStartAsync has to catch its own errors.
    ForceStartAsync();
}

Task<> CashbackController::ForceStartAsync() {
    try {
        EnsureInitialized();
        const auto& schedules = _data->Def()->Schedules;
        if (_data->IsActive() || schedules.empty() || !_data->LastMilestone())
            co_return;
        co_await StartInternal(schedules.front());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void CashbackController::ForceEnd() {
    EnsureInitialized();
    if (_data->IsActive())
        EndInternal();
}

void CashbackController::SetEndTimeUtc(int seconds) {
    EnsureInitialized();
    if (!_data->IsActive())
        return;
    _data->SetEndTimeUtc(seconds);
    // Subscribing again replaces the timer, whose delay came from the old end. Without a
    // subscription, the new end is read when DoSubscribe next runs.
    if (_subscribed) {
        DoUnsubscribe();
        DoSubscribe();
    }
}

Task<> TryStartCashbackTask::RunAsync(Any, ProgressCallback) {
    return _controller->TryStart();
}

Task<> TryProgressCashbackTask::RunAsync(Any, ProgressCallback) {
    return _controller->TryProgress();
}

void InstallCashback(Container& container) {
    container.Bind<CashbackController>().As<ICashbackController, ICheatableCashbackController>();
    container.Bind<CashbackWidgetFactory>().As<IWidgetFactory>();
}

} // namespace TansyBrook
