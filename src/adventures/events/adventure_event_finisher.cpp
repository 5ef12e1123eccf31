/*
 * Decides from the quests' states whether the adventure is over and, when a final quest is
 * completed, starts its ending in the background. TryComplete returns without waiting for
 * FinishAsync.
 */
#include "adventures/events/adventure_event_finisher.h"

#include <algorithm>

#include "adventures/events/adventure_event_commands.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"

namespace TansyBrook {

void AdventureEventFinisher::TryComplete(const Ref<AdventureData>& adventure) {
    if (_isFinished || adventure->IsRewardAcquired)
        return;
    const std::vector<Ref<AdventureQuestData>> quests = adventure->Quests->Items();
    const auto isCompleted = [](const Ref<AdventureQuestData>& quest) {
        return quest->State() == AdventureQuestState::Completed;
    };
    // The count matters because all_of is true for an empty list: with 0 of 5 defined quests
    // present, the adventure would otherwise pass as done.
    const bool allCompleted =
        std::ranges::all_of(quests, isCompleted) && quests.size() == adventure->Def->Quests.size();
    const bool finalCompleted = std::ranges::any_of(
        quests, [&](const Ref<AdventureQuestData>& quest) { return isCompleted(quest) && quest->Def->IsFinal; });
    // Raised before the wait for the cutscenes, since the reward is marked as acquired only much
    // later and another pass in between would start a second ending.
    _isFinished = allCompleted || finalCompleted;
    if (finalCompleted)
        FinishAsync(adventure);
}

Task<> AdventureEventFinisher::FinishAsync(Ref<AdventureData> adventure) {
    try {
        co_await _scenarioPlayer->WhilePlaying();
        co_await _commandExecutor->ExecuteAsync<FinishAdventureEventCommand>(adventure);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
