/*
 * Ends an adventure in three ways, each a command put together from the same steps: find the
 * event, show the finish window, pay, show the gift. The windows are awaited, so a step begins
 * only when the window before it is no longer active. Cancellation is passed on to the caller,
 * while other exceptions are logged and end the command as if it had succeeded.
 */
#include "adventures/events/adventure_event_commands.h"

#include "adventures/controller/adventure_controller.h"
#include "adventures/windows/adventure_windows.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventure_event_data.h"
#include "model/adventures/adventures_data.h"
#include "model/liveops/events_controller_interface.h"
#include "model/liveops/events_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "rewards/reward_window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Ref<AdventureEventData> AdventureEventCommandBase::FindEvent(const AdventureData& adventure) const {
    for (const Ref<IEventData>& event : *_eventsData->Events) {
        // Events of other kinds turn null in the cast and are passed over; the rest are matched by
        // the id of the adventure they open.
        const auto adventureEvent = event.As<AdventureEventData>();
        if (adventureEvent && adventureEvent->Def()->AdventureId == adventure.Def->Id)
            return adventureEvent;
    }
    return nullptr;
}

Task<> AdventureEventCommandBase::ShowFinishWindow(Ref<AdventureData> adventure) {
    const auto window = _windows->GetScreen<AdventureFinishWindow>(adventure);
    co_await window->CreateActivateAndWaitWhileActive();
}

Task<> AdventureEventCommandBase::PayAndShow(Ref<AdventureData> adventure, RewardList rewards, std::string giftIcon) {
    _rewards->Apply(rewards, {ResourceChangeReasons::Adventure, {}});
    adventure->IsRewardAcquired = true;
    _gameState->Save(true);
    // Given now, the reward shows on the counters only as its icons land once the gift is unwrapped.
    const auto window = _windows->GetScreen<RewardWindow>(std::move(giftIcon), RewardDefUtils::Unpack(rewards));
    window->HoldBackCounters();
    co_await window->CreateActivateAndWaitWhileActive();
}

Task<> FinishAdventureEventCommand::Execute() {
    try {
        if (const Ref<AdventureEventData> event = FindEvent(*_adventure))
            event->SetCanBeContinued(false);
        co_await ShowFinishWindow(_adventure);
        if (!_adventure->Def->CompletionReward.empty())
            co_await PayAndShow(_adventure, _adventure->Def->CompletionReward, GiftIcon);
        // Without a completion reward PayAndShow is skipped, and this is the command's only save
        // of the event's changed flag.
        _gameState->Save(true);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// If the game is killed while the gift shows, the payment is already saved but the event and the
// adventure are still open. Running the command again then skips the payment and only completes
// both.
Task<> FinishExpiredAdventureEventCommand::Execute() {
    try {
        // One adventure pays one of its two rewards, once, however often its end is confirmed.
        if (!_adventure->IsRewardAcquired && !_adventure->Def->ConsolationReward.empty())
            co_await PayAndShow(_adventure, _adventure->Def->ConsolationReward, GiftIcon);
        _events->CompleteEvent(_eventData->RecordDef()->Id);
        _adventures->CompleteAdventure(_adventure);
        // The event's completion saved already, but not the adventure's.
        _gameState->Save(true);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> FinishAdventureEventAndCompleteAdventureCommand::Execute() {
    try {
        co_await ShowFinishWindow(_adventure);
        if (!_adventure->Def->CompletionReward.empty())
            co_await PayAndShow(_adventure, _adventure->Def->CompletionReward, FinishAdventureEventCommand::GiftIcon);
        // Completed before the event, so that the save made by CompleteEvent includes the
        // adventure too. Only when no event is found does the command have to save by itself; the
        // expired ending completes them the other way round and therefore saves again.
        _adventures->CompleteAdventure(_adventure);
        if (const Ref<AdventureEventData> event = FindEvent(*_adventure))
            _events->CompleteEvent(event->RecordDef()->Id);
        else
            _gameState->Save(true);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
