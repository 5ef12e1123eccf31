/*
 * Runs cutscenes one after another from a queue, and turns to story scenarios whose restrictions
 * pass when the queue is empty. Schedule queues a request and starts Run if none is going; Run
 * prepares the player, plays until TakeNext finds nothing, then releases it. PlayRequest loads,
 * plays and records a request before completing the task its requester holds. A story scenario is
 * marked in a set shared between controllers from TakeDueScenario until it is recorded.
 * PlayScenariosTask starts such a run, hides the loading screen and waits for the end.
 */
#include "quests/scenarios/scenarios_controller.h"

#include <unordered_set>

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/quests/scenarios_def.h"
#include "engine/scene/template.h"
#include "launch/loading_screen.h"
#include "model/quests/scenarios_data.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"

namespace TansyBrook {

namespace {

/// The story scenarios that a controller is playing. Every controller shares the played ones, and one in play is not
/// due for another until it is recorded.
struct StoryScenariosInPlay {
    std::unordered_set<std::string> Ids;
};

std::unordered_set<std::string>& InPlay() {
    return GameLocal<StoryScenariosInPlay>().Ids;
}

} // namespace

// Turns a restriction that throws into one that does not pass, so one bad definition does not stop
// a search through the rest of a list.
bool PassesOrLogs(const RestrictionList& restrictions, std::string_view owner) {
    try {
        return RestrictionDefUtils::IsPasses(restrictions);
    } catch (const std::exception& error) {
        Log::Error(std::string(owner) + " does not apply: its restriction fails: " + error.what());
        return false;
    }
}

Task<> ScenariosController::ScheduleScenario(std::string resourceKey, std::string scenarioId,
                                             Callback<void()> onPlayed) {
    return ScheduleScenario(std::move(resourceKey), false, std::move(scenarioId), std::move(onPlayed));
}

Task<> ScenariosController::ScheduleScenario(Ref<Template> scenario, std::string scenarioId,
                                             Callback<void()> onPlayed) {
    if (!scenario)
        throw std::invalid_argument("ScheduleScenario needs a template");
    return Schedule({.Scenario = std::move(scenario), .ScenarioId = std::move(scenarioId)}, std::move(onPlayed));
}

Task<> ScenariosController::ScheduleScenario(std::string resourceKey, bool loadSynchronously, std::string scenarioId,
                                             Callback<void()> onPlayed) {
    return Schedule({.ResourceKey = std::move(resourceKey),
                     .ScenarioId = std::move(scenarioId),
                     .LoadSynchronously = loadSynchronously},
                    std::move(onPlayed));
}

Task<> ScenariosController::Schedule(ScheduledScenarioData request, Callback<void()> onPlayed) {
    // Taken and hooked up before the request moves into the queue, because the run started below
    // may get to it before this method returns.
    const Task<> played = request.OnPlayed.GetTask();
    if (onPlayed)
        played.ContinueWith(onPlayed);
    _queue.push_back(std::move(request));
    if (!IsPlaying())
        CheckAndTryPlaySchedule();
    return played;
}

// True means that a run is going, whether it was already or has just been started; false means
// there was nothing to play.
bool ScenariosController::PlayScheduledScenarios() {
    return IsPlaying() || CheckAndTryPlaySchedule();
}

// Follows the present run alone; a run started later has its own task.
Task<> ScenariosController::WhilePlaying() const {
    return _playing ? _playing->GetTask() : Task<>();
}

bool ScenariosController::CheckAndTryPlaySchedule() {
    if (_queue.empty()) {
        // Taken at once, so that another controller does not find it due before this run gets to it.
        std::optional<ScheduledScenarioData> due = TakeDueScenario();
        if (!due)
            return false;
        _queue.push_back(std::move(*due));
    }
    Run();
    return true;
}

// Goes by the order of the definitions: if the first is completed, the second in play and the
// third passes, the third is returned. The restriction is tested last, so it is not evaluated for
// those already played.
Ref<ScenarioDef> ScenariosController::FindDueScenario() const {
    if (!_gameDef->Scenarios)
        return nullptr;
    for (const Ref<ScenarioDef>& scenario : _gameDef->Scenarios->Scenarios) {
        if (!_scenarios->CompletedScenarios.contains(scenario->Id) && !InPlay().contains(scenario->Id) &&
            PassesOrLogs(scenario->Restriction, "The story scenario " + scenario->Id))
            return scenario;
    }
    return nullptr;
}

// Queued requests go before story scenarios, in the order they came. One scheduled during a
// cutscene is played in the same run, ahead of story scenarios not yet taken.
std::optional<ScenariosController::ScheduledScenarioData> ScenariosController::TakeNext() {
    if (!_queue.empty()) {
        ScheduledScenarioData next = std::move(_queue.front());
        _queue.pop_front();
        return next;
    }
    return TakeDueScenario();
}

std::optional<ScenariosController::ScheduledScenarioData> ScenariosController::TakeDueScenario() {
    const Ref<ScenarioDef> due = FindDueScenario();
    if (!due)
        return std::nullopt;
    // IsStory tells PlayRequest to take this mark away again.
    InPlay().insert(due->Id);
    return ScheduledScenarioData{.ResourceKey = due->Path, .ScenarioId = due->Id, .IsStory = true};
}

Task<> ScenariosController::Run() {
    const TaskSource<> playing;
    // Set before the first wait, so that WhilePlaying has this run's task to hand out during the
    // preparation.
    _playing = playing;
    {
        const Finally end([this, playing] {
            // Cleared before the result is set: those woken by it may start a new run, whose
            // _playing must not be reset here.
            _playing.reset();
            playing.SetResult();
        });
        co_await _player->PrepareForPlaying();
        while (std::optional<ScheduledScenarioData> next = TakeNext())
            co_await PlayRequest(std::move(*next));
        // A request that arrives during this wait is only queued, because the loop is over while
        // the run still counts as going. The check at the end starts another run for it.
        co_await _player->ReleaseFromPlaying();
    }
    // Those who waited for the run may have started the next one already.
    if (!IsPlaying())
        CheckAndTryPlaySchedule();
}

Task<> ScenariosController::PlayRequest(ScheduledScenarioData request) {
    // Whatever goes wrong, the request counts as played, so that its quest moves on and a story scenario is not due
    // for ever.
    try {
        const ScenarioTemplate scenario = co_await Load(request);
        // The loader has logged a template it could not load.
        if (scenario.Source)
            co_await _player->PlayAsync(scenario, request.ScenarioId);
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // A scenario with a blank id is played but leaves no record.
    if (!IsBlank(request.ScenarioId))
        _scenarios->CompletedScenarios.insert(request.ScenarioId);
    // The mark goes after the record is made, so the scenario does not become due in between.
    if (request.IsStory)
        InPlay().erase(request.ScenarioId);
    // Comes last, so that whoever continues from here finds the scenario already recorded.
    request.OnPlayed.SetResult();
}

// A template handed over directly needs no load and wins over the key. The id in the result is the
// content key, not the request's ScenarioId, which reaches the player separately.
Task<ScenarioTemplate> ScenariosController::Load(ScheduledScenarioData request) {
    if (request.Scenario)
        co_return ScenarioTemplate{request.Scenario, request.Scenario->Key()};
    const Ref<Template> loaded = request.LoadSynchronously
                                     ? AddressablesUtils::Load<Template>(request.ResourceKey)
                                     : co_await AddressablesUtils::LoadAsync<Template>(request.ResourceKey);
    co_return ScenarioTemplate{loaded, request.ResourceKey};
}

// A failure is logged and the task ends normally, while a cancellation goes on to the caller.
Task<> PlayScenariosTask::RunAsync(Any, ProgressCallback) {
    try {
        co_await Run();
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

Task<> PlayScenariosTask::Run() {
    // The run is started before the loading screen is told to hide. With nothing to play, the
    // loading screen is left as it is.
    if (!_controller->IsPlaying() && !_controller->PlayScheduledScenarios())
        co_return;
    co_await _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
    co_await _controller->WhilePlaying();
}

} // namespace TansyBrook
