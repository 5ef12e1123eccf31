// The cutscene queue of a loaded adventure: the quest steps' cutscenes play one after another, each requester is told
// when its own is over, and the adventure's interface steps aside while they play.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "quests/scenarios/scenario_player.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "ui/visibility/elements_controller.h"

namespace TansyBrook {

class AdventureHeroesController;
class CommandExecutor;
class HistoryWindowManager;
class IGlobalEventsService;
class IPermanentBubblesController;
class WindowManager;

/// One instance a loaded level. "quest_started" and "quest_ended" frame a whole run of cutscenes, not each of them.
class AdventureScenarioPlayer final : public BaseScenarioPlayer {
public:
    /// Settles once the request has been handled, in the order of the requests: succeeds when its cutscene played or
    /// it had none (an empty or blank key), fails with the error that stopped it. When nothing played, the first
    /// request is taken up inside this call, so one without cutscene has settled by its return.
    Task<> PlayQueued(std::string cutsceneKey);
    /// From the first request taken until the queue is empty.
    bool IsPlaying() const { return _queueIsProcessing; }
    /// Ends once nothing plays, looking once a frame; at once when nothing plays now.
    Task<> WhilePlaying();
    /// Hidden takes every element of the main screen away until shown again.
    void SetAdventureScreenVisible(bool isVisible);
    /// Cancels the requests still waiting, and shows the main screen's elements again.
    void Dispose() override;

    /// Told the cutscene's key.
    Event<std::string> OnCutsceneStarted;
    Event<std::string> OnCutsceneEnded;

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    struct Request {
        std::string Key;
        TaskSource<> Settled;
    };

    Task<> ProcessQueue();
    Task<> Handle(std::string key);

    std::deque<Request> _playQueue;
    bool _queueIsProcessing = false;
    ChangeVisibilityScope _screenInvisibilityScope;

    /// The level's characters, whose own doings stop and whose hands empty while a cutscene plays.
    Inject<AdventureHeroesController> _heroes;
    /// The level's bubbles hide while a cutscene plays.
    Inject<IPermanentBubblesController> _permanentBubbles;
    Inject<HistoryWindowManager> _historyWindowManager;
    Inject<IGlobalEventsService> _globalEventsService;
    Inject<WindowManager> _windowManager;
    Inject<CommandExecutor> _commandExecutor;
};

} // namespace TansyBrook
