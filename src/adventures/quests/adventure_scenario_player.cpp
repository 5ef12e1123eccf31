/*
 * Plays quest cutscenes strictly one at a time. PlayQueued appends a request and starts the
 * ProcessQueue loop if none is running; the loop takes requests from the front, has Handle load
 * and play each, and settles the requester's task with the outcome. The flag _queueIsProcessing,
 * shared by all of these, keeps a second loop from starting. OnPlay and OnStop clear the
 * adventure's interface away around a cutscene and bring it back.
 */
#include "adventures/quests/adventure_scenario_player.h"

#include <stdexcept>

#include "adventures/bubbles/permanent_bubbles.h"
#include "adventures/heroes/adventure_heroes_controller.h"
#include "adventures/windows/adventure_commands.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/commands/command_executor.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "engine/scene/template.h"
#include "main_screen/main_screen.h"
#include "runtime/text/text.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

Task<> AdventureScenarioPlayer::PlayQueued(std::string cutsceneKey) {
    const TaskSource<> settled;
    // The queue gets its own copy of the source, because the loop may settle and drop the request
    // before the task is read from the local one below.
    _playQueue.push_back({std::move(cutsceneKey), settled});
    if (!_queueIsProcessing)
        ProcessQueue();
    return settled.GetTask();
}

Task<> AdventureScenarioPlayer::WhilePlaying() {
    co_await WaitWhile([this] { return _queueIsProcessing; });
}

Task<> AdventureScenarioPlayer::ProcessQueue() {
    _queueIsProcessing = true;
    // Runs however the loop is left, so even a cancellation clears the flag and a later PlayQueued
    // can start a new loop.
    const Finally idle([this] { _queueIsProcessing = false; });
    bool played = false;
    while (!_playQueue.empty()) {
        // Taken out before it plays: Dispose then cancels only those still waiting, and requests
        // added meanwhile cannot disturb this one.
        const Request request = std::move(_playQueue.front());
        _playQueue.pop_front();
        try {
            if (!IsBlank(request.Key)) {
                // True only at the first request with a key. For the keys "", "a", "b" the event
                // is raised once, before "a", and its counterpart once, after "b"; a queue of
                // blank keys raises neither.
                if (!std::exchange(played, true))
                    _globalEventsService->RaiseEvent("quest_started");
                co_await Handle(request.Key);
            }
            request.Settled.SetResult();
        } catch (const OperationCancelled&) {
            request.Settled.SetCancelled();
            // Cancellation ends the whole loop, whereas any other error fails its own request and
            // the loop goes on to the next.
            throw;
        } catch (...) {
            request.Settled.SetError(std::current_exception());
        }
    }
    if (played)
        _globalEventsService->RaiseEvent("quest_ended");
}

Task<> AdventureScenarioPlayer::Handle(std::string key) {
    OnCutsceneStarted.Raise(key);
    const Ref<Template> source = AddressablesUtils::Load<Template>(key);
    if (!source) {
        const std::string message = "Failed to load scenario '" + key + "'.";
        Log::Error(message);
        // Caught in ProcessQueue, which passes it to whoever waits for this request.
        throw std::runtime_error(message);
    }
    co_await PlayAsync(ScenarioTemplate{source, key});
    OnCutsceneEnded.Raise(key);
}

void AdventureScenarioPlayer::SetAdventureScreenVisible(bool isVisible) {
    if (isVisible) {
        _screenInvisibilityScope.Dispose();
        return;
    }
    // Without a main screen there is nothing to hide, and the scope stays as it was.
    if (const Ref<MainScreen> screen = _windowManager->GetWindow<MainScreen>())
        _screenInvisibilityScope = screen->Elements()->VisibilityScope(false, MainScreenElementType::All);
}

void AdventureScenarioPlayer::OnPlay() {
    _heroes->SetAIActivity(false);
    SetAdventureScreenVisible(false);
    _commandExecutor->Execute<CancelAdventureInteractionsCommand>();
    _heroes->ClearSockets();
    _permanentBubbles->HideAllBubbles(this);
    _historyWindowManager->DestroyHistoryUntil<IMainScreen>();
}

// Gives back the heroes' own activity, the screen and the bubbles; the cancelled interactions and
// the emptied sockets are not restored.
void AdventureScenarioPlayer::OnStop() {
    _heroes->SetAIActivity(true);
    _screenInvisibilityScope.Dispose();
    _permanentBubbles->UnHideAllBubbles(this);
}

void AdventureScenarioPlayer::Dispose() {
    // The level goes: whoever still waits for a cutscene hears that it never comes.
    for (const Request& request : std::exchange(_playQueue, {}))
        request.Settled.SetCancelled();
    _screenInvisibilityScope.Dispose();
    BaseScenarioPlayer::Dispose();
}

} // namespace TansyBrook
