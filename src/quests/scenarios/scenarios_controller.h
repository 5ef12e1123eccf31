// The queue of cutscenes: requests played one after another in runs, and the story's own cutscenes when it is empty.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/queues/async_initialization_task.h"
#include "defs/restriction_def.h"
#include "quests/scenarios/scenario_player.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class LoadingScreen;
class ScenariosData;

/// Plays the requests in the order they came, one run at a time; a request made during a run joins it.
class IScenariosController : public virtual Object {
public:
    /// Loaded in the background.
    virtual Task<> ScheduleScenario(std::string resourceKey, std::string scenarioId, Callback<void()> onPlayed) = 0;
    /// A template the caller holds; it plays under the template's name.
    virtual Task<> ScheduleScenario(Ref<Template> scenario, std::string scenarioId, Callback<void()> onPlayed) = 0;
    virtual Task<> ScheduleScenario(std::string resourceKey, bool loadSynchronously, std::string scenarioId,
                                    Callback<void()> onPlayed) = 0;
    /// True while a run is going; otherwise starts one when there is anything to play, and tells whether it did.
    virtual bool PlayScheduledScenarios() = 0;
    /// The running run's end, or a finished task.
    virtual Task<> WhilePlaying() const = 0;
    virtual bool IsPlaying() const = 0;
};

/// The requests are played in runs: the screen is prepared once, each request is loaded and played, the ids of those
/// with one are recorded, and the screen is released when nothing is left. A scenario id that is not blank is also
/// passed to the player as the quest's id.
class ScenariosController final : public IScenariosController {
public:
    Task<> ScheduleScenario(std::string resourceKey, std::string scenarioId, Callback<void()> onPlayed) override;
    Task<> ScheduleScenario(Ref<Template> scenario, std::string scenarioId, Callback<void()> onPlayed) override;
    Task<> ScheduleScenario(std::string resourceKey, bool loadSynchronously, std::string scenarioId,
                            Callback<void()> onPlayed) override;
    bool PlayScheduledScenarios() override;
    Task<> WhilePlaying() const override;
    bool IsPlaying() const override { return _playing.has_value(); }

private:
    struct ScheduledScenarioData {
        std::string ResourceKey;
        Ref<Template> Scenario;
        std::string ScenarioId;
        bool LoadSynchronously = false;
        /// One of the story's scenarios that fell due, not a request.
        bool IsStory = false;
        TaskSource<> OnPlayed;
    };

    Task<> Schedule(ScheduledScenarioData request, Callback<void()> onPlayed);
    /// Starts a run when there is anything to play.
    bool CheckAndTryPlaySchedule();
    /// The first story scenario that is due, if any.
    Ref<struct ScenarioDef> FindDueScenario() const;
    std::optional<ScheduledScenarioData> TakeNext();
    /// The first story scenario that is due, kept from the other controllers until it has played.
    std::optional<ScheduledScenarioData> TakeDueScenario();
    Task<> Run();
    Task<> PlayRequest(ScheduledScenarioData request);
    Task<ScenarioTemplate> Load(ScheduledScenarioData request);

    Inject<IScenarioPlayer> _player;
    Inject<GameDef> _gameDef;
    Inject<ScenariosData> _scenarios;
    std::deque<ScheduledScenarioData> _queue;
    /// From the start of a run to its end.
    std::optional<TaskSource<>> _playing;
};

/// Whether the restrictions pass. One that fails to answer is logged with `owner` and counts as not passing, so that
/// a run of cutscenes goes on and ends with the screen released.
bool PassesOrLogs(const RestrictionList& restrictions, std::string_view owner);

/// A step of the queues that plays the story's scenarios that are due, with the loading screen hidden, and waits for
/// them.
class PlayScenariosTask final : public AsyncInitializationTask {
public:
    explicit PlayScenariosTask(Ref<IScenariosController> controller) : _controller(std::move(controller)) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<> Run();

    Ref<IScenariosController> _controller;
    Inject<LoadingScreen> _loadingScreen;
};

} // namespace TansyBrook
