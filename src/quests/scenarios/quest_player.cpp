/*
 * Works out which cutscene a quest needs next, requests it from the scenarios controller and
 * reports the ending to the quests controller. Enqueue picks the prehistory or the current stage,
 * Schedule marks the quest and sends the request, and OnPlayed runs the matching ending and drops
 * the mark. WatchQueueEnd runs beside them from the start of a run and raises OnPlayingCompleted
 * once the controller stops.
 */
#include "quests/scenarios/quest_player.h"

#include <fmt/format.h>

#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/quests/quests_def.h"
#include "model/quests/quests_data.h"
#include "quests/progress/quests_controller.h"
#include "quests/progress/show_quest_notification_command.h"
#include "quests/scenarios/scenarios_controller.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {

namespace {

Task<bool> PollUntilStopped(Ref<IScenariosController> scenarios) {
    co_await WaitWhile([scenarios] { return scenarios->IsPlaying(); });
    co_return true;
}

} // namespace

bool QuestPlayer::IsPlaying() const {
    return _scenarios->IsPlaying();
}

// Whether anything plays is decided at the call, not at the await. The poll holds its own
// reference to the controller and does not use this player.
Task<bool> QuestPlayer::UntilEnded() const {
    if (!IsPlaying())
        return TaskFromResult(false);
    return PollUntilStopped(_scenarios.Get());
}

bool QuestPlayer::IsScheduled(const Ref<QuestData>& quest) const {
    return _playingQueue.contains(quest->Def->Id);
}

// The current stage is an index from zero: with three stages, 2 can schedule the last one and 3
// schedules nothing.
IQuestPlayer& QuestPlayer::Enqueue(Ref<QuestData> quest) {
    if (quest->State() == QuestState::ReadyToBegin) {
        EnqueuePrehistory(quest);
    } else if (quest->State() == QuestState::PrehistoryExecuted && quest->CheckScenarioPurchased() &&
               quest->CurrentScenario() < quest->TotalScenariosCount()) {
        const Ref<QuestScenarioDef> stage = quest->Def->Scenarios[quest->CurrentScenario()];
        if (RestrictionDefUtils::IsPasses(stage->Goals))
            EnqueueScenario(quest, stage);
    }
    return *this;
}

void QuestPlayer::EnqueuePrehistory(Ref<QuestData> quest) {
    const std::string& id = quest->Def->Id;
    // This way out does not enter _playingQueue and raises none of the player's events; the note
    // stands in for the cutscene.
    if (!quest->Def->HasPrehistory()) {
        Log::Trace(fmt::format("<b>Enqueued prehistory: {0}</b>\nFrame: {1}\nEmpty (display notification)", id,
                               Time::Frame()));
        _commands->Execute<ShowQuestNotificationCommand>(quest);
        _controller->EndPrehistory(quest);
        return;
    }
    Log::Trace(fmt::format("<b>Enqueued prehistory: {0}</b>\nFrame: {1}", id, Time::Frame()));
    Schedule(quest, quest->Def->Prehistory, Ending::Prehistory);
}

void QuestPlayer::EnqueueScenario(Ref<QuestData> quest, Ref<QuestScenarioDef> scenario) {
    Log::Trace(
        fmt::format("<b>Enqueued scenario: {0} ({1})</b>\nFrame: {2}", quest->Def->Id, scenario->Path, Time::Frame()));
    Schedule(quest, scenario->Path, Ending::Stage);
}

// The idle check has to precede the request, which may start a run at once and so hide that
// BeforePlaying is due.
void QuestPlayer::Schedule(const Ref<QuestData>& quest, const std::string& key, Ending ending) {
    _playingQueue.insert(quest->Def->Id);
    if (!_scenarios->IsPlaying()) {
        BeforePlaying.Raise();
        WatchQueueEnd();
    }
    _scenarios->ScheduleScenario(ResolvePath(key), quest->Def->LoadPrehistorySynchronously, quest->Def->Id, nullptr)
        .ContinueWith({this, [this, quest, ending] { OnPlayed(quest, ending); }});
}

// Earlier entries win: if two match the key and the first one's restriction fails, the second is
// tried.
std::string QuestPlayer::ResolvePath(const std::string& key) const {
    for (const Ref<AlteredPathDef>& altered : _quests->Def()->AlteredPaths) {
        if (altered->OriginalPath == key &&
            PassesOrLogs(altered->Restriction, "The altered path " + altered->AlteredPath))
            return altered->AlteredPath;
    }
    return key;
}

// A failed wait is logged and listeners still hear of the completion; a cancelled one leaves
// without raising the event.
Task<> QuestPlayer::WatchQueueEnd() {
    try {
        // By the next frame the run that the request starts is going.
        co_await NextFrame();
        co_await _scenarios->WhilePlaying();
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    OnPlayingCompleted.Raise();
}

void QuestPlayer::OnPlayed(Ref<QuestData> quest, Ending ending) {
    // Drops the mark on every way out, so a failing ending cannot leave the quest scheduled for
    // good.
    const Finally unschedule([this, id = quest->Def->Id] { _playingQueue.erase(id); });
    OnScenarioPlayed.Raise();
    try {
        if (ending == Ending::Prehistory) {
            _controller->EndPrehistory(quest);
        } else {
            // Comes before FinishQuest, while CurrentScenario still names the stage that has just
            // played.
            CompleteDayOfStage(*quest);
            _controller->FinishQuest(quest);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The range test guards the index: with three stages, -1 and 3 both return before Scenarios is
// read.
void QuestPlayer::CompleteDayOfStage(const QuestData& quest) {
    if (quest.CurrentScenario() < 0 || quest.CurrentScenario() >= quest.TotalScenariosCount() ||
        !quest.Def->Scenarios[static_cast<size_t>(quest.CurrentScenario())].Is<FinishDayQuestScenarioDef>())
        return;
    const Ref<DayData> day = _quests->CurrentDay();
    if (day && !_quests->CompletedDays.Contains(day->Id())) {
        Log::Trace(fmt::format("The day {} is completed as its last stage ends.", day->Id()));
        _quests->CompleteCurrentDay();
    }
}

} // namespace TansyBrook
