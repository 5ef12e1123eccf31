// What the application does on each game event.
#include "app/application.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/scene/routines.h"
#include "heroes/controller/heroes_controller.h"
#include "launch/launch_screen.h"
#include "level/lobby_controller.h"
#include "liveops/events/events_controller.h"
#include "main_screen/main_screen.h"
#include "main_screen/map_pins.h"
#include "model/happy_hours/happy_hours_data.h"
#include "model/quests/quests_data.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/tutorial/tutorial_controller.h"
#include "rooms/visibility/scene_visibility.h"
#include "rooms/world/world_view.h"
#include "settings/gdpr_controller.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

/// Lets the event that starts a queue finish first.
constexpr float QueueDelaySeconds = 0.01f;

} // namespace

// Every handler is subscribed with this object as its owner, and the lambdas read members such as
// _playCore when the event comes, not now. A queue therefore only has to exist by the time its
// event is raised.
void Application::SubscribeToGameEvents() {
    MainScreen::Reset();
    // Hands back what RunAsync() returns rather than dropping it, unlike the handlers that only
    // call Run().
    MainScreen::SubscribeOnPlayClicked({this, [this] { return _playCore->RunAsync(); }});
    _gameState->BeforeSave.Subscribe(this, [this] { _heroes->Save(); });
    SubscribeToQuestPlayer();
    _questsController->QuestStarted.Subscribe(this, &Application::OnQuestStarted);
    // The queue takes no argument, so the quest that ended is not passed on to its steps.
    _questsController->QuestEnded.Subscribe(this, [this](const Ref<QuestData>&) { _questEnded->Run(); });
    _worldView->SceneViewChanged.Subscribe(this, [this] {
        _heroes->UpdateVisibility();
        _questsController->UpdateNewQuests();
    });
    // The queue may not be there yet. The event is then dropped, not remembered for later.
    _tutorials->NoNextTutorialAvailable.Subscribe(this, [this] {
        if (_tutorialsFinished)
            _tutorialsFinished->Run();
    });
    _happyHours->HappyHoursEndedEvent.Subscribe(this, [this](const Ref<HappyHoursInstanceData>&) {
        _tutorials->TryFindAndStartTutorial(TutorialPlacement::HappyHoursEnd);
    });
    SubscribeToLobby();
    _windowManager->FullscreenWindowsVisibleChanged.Subscribe(
        this, [this](bool covered) { _worldView->SetCovered(covered); });
    _inApps->PurchasesRestored.Subscribe(this, [this] { _container->Create<UpdateEventsTask>()->Run(); });
    _gdpr->OnCancelConsent.Subscribe(this, &Application::OnCancelConsent);
}

// A picture's life in three events. The end and quit queues each get the event's own object as
// their argument, while the start queue runs without one.
void Application::SubscribeToLobby() {
    const Ref<LobbyController> lobby = _lobby;
    lobby->OnGameStarted.Subscribe(this, [this] {
        _startCore->Run();
        Raise(GlobalEventType::CoreStarted);
    });
    lobby->OnGameEnded.Subscribe(this, [this](const Ref<PlayingLevelData>& game) { _endCore->Run(game); });
    // CoreEnded goes out at once, but the queue waits a moment, so that other subscribers to
    // OnGameLeft are served before it. The result is captured by value because the handler has
    // long returned when the queue starts.
    lobby->OnGameLeft.Subscribe(this, [this](const Ref<EndGameResult>& result) {
        Raise(GlobalEventType::CoreEnded);
        Wait::ForSeconds(QueueDelaySeconds, {this, [this, result] { _quitCore->Run(result); }});
    });
}

// The first and last handlers are a pair: what BeforePlaying hides or locks, OnPlayingCompleted
// must bring back. A change to one needs its counterpart in the other.
void Application::SubscribeToQuestPlayer() {
    const Ref<IQuestPlayer> player = _questPlayer;
    player->BeforePlaying.Subscribe(this, [this] {
        Raise(GlobalEventType::QuestStarted);
        _sceneVisibility->SetInvisible(SceneVisibilityCategory::WorldUi | SceneVisibilityCategory::Visitors);
        _mapPins->Lock();
        // The scope is kept in a member because the elements must stay hidden after this handler
        // returns, until OnPlayingCompleted disposes of it. With no main screen open there is
        // nothing to hide, and the step is skipped.
        if (const Ref<MainScreen> mainScreen = _windowManager->GetWindow<MainScreen>())
            _questElements = mainScreen->Elements()->VisibilityScope(false);
    });
    player->OnScenarioPlayed.Subscribe(this, [this] { _heroes->UpdateVisibility(); });
    player->OnPlayingCompleted.Subscribe(this, [this] {
        Raise(GlobalEventType::QuestEnded);
        _quitQuest->Run();
        _sceneVisibility->Revert();
        _mapPins->Unlock();
        _questElements.Dispose();
    });
}

void Application::OnQuestStarted(const Ref<QuestData>& quest) {
    _heroes->UpdateVisibility();
    _questPlayer->Enqueue(quest);
}

// Subscribing tells only of later changes, so the present day is raised by hand, after the
// subscription is in place.
void Application::FollowCurrentDay() {
    const Ref<QuestsData> quests = _quests;
    quests->CurrentDayChangedEvent.Subscribe(this, &Application::RaiseDayChanged);
    RaiseDayChanged(quests->CurrentDay());
}

// Listeners get the day's id as text, not the day itself. With no current day nothing is raised.
void Application::RaiseDayChanged(const Ref<DayData>& day) {
    if (day)
        _globalEvents->RaiseEvent(GlobalEventType::QuestDayChanged, New<StringGlobalEventData>(day->Id()));
}

// A launch screen still held means that the start-up or an earlier withdrawal is under way.
// Otherwise the player was in the game, so the screen is put up again and the heroes and pins are
// switched off. Both ways end in a new queue.
void Application::OnCancelConsent() {
    _history->DestroyHistoryUntil<LaunchScreen>();
    if (!_launchScreen) {
        ShowLaunchScreen();
        _launchScreen->SetProgress(1);
        _heroes->SetAIActivity(false);
        // On the first start the pins may not be on yet: the start-up's own step turns them on later.
        if (_mapPins->IsEnabled())
            _mapPins->Disable();
    } else if (const Queue running = std::exchange(_cancelConsentQueue, nullptr)) {
        // The member is emptied before the stop, so nothing that the stop sets off finds the old
        // queue there, while the local reference keeps it alive until the call returns.
        running->Stop();
    }
    // The queue is built inside the delayed call because it takes the launch screen as it is at
    // that moment.
    Wait::ForSeconds(QueueDelaySeconds, {this, [this] {
                                             _cancelConsentQueue = CreateCancelConsentQueue();
                                             _cancelConsentQueue->Run();
                                         }});
}

} // namespace TansyBrook
