// The queues that answer game events, a line a step. All but "Cancel Consent" are built once and run many times.
#include "app/application.h"
#include "app/steps/idfa_steps.h"
#include "app/steps/player_steps.h"
#include "app/steps/screen_steps.h"
#include "app/steps/state_steps.h"
#include "cloud_saves/check_remote_state.h"
#include "core/commands/command_executor.h"
#include "core/events/global_events.h"
#include "features/cashback/cashback_controller.h"
#include "features/daily_bonus/daily_bonus_steps.h"
#include "features/happy_hours/happy_hours_controller.h"
#include "features/idfa/idfa_controller.h"
#include "features/piggy_bank/piggy_bank_controller.h"
#include "features/rate_us/rate_us_steps.h"
#include "features/remote_push/remote_push_controller.h"
#include "heroes/controller/heroes_controller.h"
#include "launch/launch_screen.h"
#include "launch/loading_screen.h"
#include "leagues/leagues_steps.h"
#include "leagues/ui/notify_league_change_task.h"
#include "level/finish/end_of_level_tasks.h"
#include "level/start/continue_level_popup.h"
#include "library/show_levels_feed_window_command.h"
#include "liveops/events/events_controller.h"
#include "liveops/offers/auto_offer_popups.h"
#include "liveops/offers/offer_windows.h"
#include "liveops/story_books/story_book_tasks.h"
#include "liveops/subscription/subscription_offer_tasks.h"
#include "main_screen/map_pins.h"
#include "model/model_tasks.h"
#include "model/rooms/decor_controller.h"
#include "persistence/steps/persistence_steps.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/scenarios/scenarios_controller.h"
#include "quests/tutorial/play_tutorial_task.h"
#include "quests/tutorial/tutorial_controller.h"
#include "rooms/story/story_steps.h"
#include "tracking/day_targets.h"
#include "ui/windows/window_resolver.h"

namespace TansyBrook {

// Compares the windows with the mark last saved by "Start Windows" or "Quit Core Windows". Both
// write the same member, so a later mark replaces the earlier one.
bool Application::IsWindowsVisibilityMarkSame() {
    return _windowVisibility->IsSame(_windowsVisibilityMark);
}

/// The windows that greet the player on the main screen.
Application::Queue Application::CreateStartWindowsQueue() {
    const Queue queue = NewQueue("Start Windows");
    // Has to come before the steps that may show windows, since the cashback step below compares
    // against this mark. If the daily bonus changes the windows' mark, for example, the cashback
    // is not started in this run.
    queue->Add(this, [this] { _windowsVisibilityMark = _windowVisibility->Mark(); }, "Save Windows Visibility Mark");
    queue->Add<TryDisplayStoryPopups>();
    // Rewards are applied before the fade-out and shown by a separate step after it, so showing
    // them must stay below this one.
    queue->Add<ApplyRemoteRewardsTask>();
    queue->Add<TryDisplayDailyBonus>();
    queue->Add<FadeOutTask>();
    queue->Add<TryStartHappyHoursTask>();
    queue->Add<ShowRemoteRewardsTask>();
    queue->Add<NotifyLeagueChangeTask>();
    queue->Add<ShowPeriodicSubscriptionRewardTask>();
    queue->Add<ShowSubscriptionOfferOnGameStartTask>();
    queue->Add<TryProgressCashbackTask>();
    queue->Add<ShowOffersWindowTask>(std::string(AutoOfferPopupController::MetaPlacement));
    // The condition is handed over as a method, to be asked when the step's turn comes. Its value
    // while the queue is being built would mean nothing, as no mark has been saved then.
    queue->AddConditional<TryStartCashbackTask>({this, &Application::IsWindowsVisibilityMarkSame});
    queue->Add<ShowContinuePopupTask>();
    // Comes last, so that automatic offers do not mix with the windows that this queue shows in
    // order.
    queue->Add(this, [this] { _autoOfferPopups->SetEnabled(true); }, "Enable Auto Offer Popups");
    return queue;
}

/// The main screen's play button was pressed.
Application::Queue Application::CreatePlayCoreQueue() {
    const Queue queue = NewQueue("Play Core");
    queue->Add<AskIdfaOnPlayTask>();
    // Returns the command's own task, so that the step can last as long as the command does.
    queue->Add(this, [this] { return _commands->ExecuteAsync<ShowLevelsFeedWindowCommand>(); }, "Show levels feed");
    return queue;
}

/// A picture was opened.
Application::Queue Application::CreateStartCoreQueue() {
    const Queue queue = NewQueue("Start Core");
    // "Quit Core" turns them on again. The two steps belong together, or the offers would stay off
    // after the first picture.
    queue->Add(this, [this] { _autoOfferPopups->SetEnabled(false); }, "Disable Auto Offer Popups");
    queue->Add<PlayTutorialTask>(TutorialPlacement::CoreStart);
    return queue;
}

/// A picture has ended; the argument is its PlayingLevelData.
Application::Queue Application::CreateEndCoreQueue() {
    const Queue queue = NewQueue("End Core");
    // Before the save, so that what the leagues make of the result can go into the same save.
    queue->Add<HandleLeaguesGameResultsDataTask>();
    queue->Add<SaveGameOnLevelEndTask>();
    return queue;
}

// Made on the first call and then shared, so "Quit Core" and "Quit Quest" play scenarios through
// one controller, whichever of them is built first.
Ref<IScenariosController> Application::StoryScenarios() {
    if (!_scenarios)
        _scenarios = _container->Create<ScenariosController>();
    return _scenarios;
}

bool Application::IsNoQuestPlaying() {
    return !_questPlayer->IsPlaying();
}

bool Application::IsNoTutorialPlaying() {
    return !_tutorials->IsPlaying();
}

// Both must be idle. A tutorial playing with no quest still gives false, and the windows of "Quit
// Core" are then left out.
bool Application::IsNoTutorialNorQuestPlaying() {
    return IsNoTutorialPlaying() && IsNoQuestPlaying();
}

/// The player is back from a picture; the argument is the EndGameResult.
Application::Queue Application::CreateQuitCoreQueue() {
    const Queue queue = NewQueue("Quit Core");
    queue->Add<UpdateEventsTask>();
    queue->Add(this, [this] { _heroes->UpdateVisibility(); }, "Update Heroes Visibility");
    queue->Add(this, [this] { _decors->UpdateDecors(); }, "Update Decor");
    queue->Add<UpdatePiggyBankAvailabilityTask>();
    // The controller is looked up when the step runs, not when the queue is built.
    queue->Add(
        this, [this] { _container->Resolve<IdfaController>()->ReduceIdfaCoreExitsAmount(); },
        "IdfaController.ReduceIdfaCoreExitsAmount");
    // Scenarios, the tutorial and quests get their turn before the windows, because the condition
    // on the windows below asks whether one of them is playing.
    queue->Add<PlayScenariosTask>(StoryScenarios());
    queue->Add<PlayTutorialTask>(TutorialPlacement::CoreQuit);
    queue->Add<InitQuestTask>();
    queue->Add<UpdateResourceAvailabilityTask>();
    // The whole window queue is one step here, and its condition decides for all of it. When a
    // quest or tutorial is playing, none of its steps run, the mark is not renewed, and the queue
    // goes on with the two steps below.
    queue->AddConditional({this, &Application::IsNoTutorialNorQuestPlaying}, CreateQuitCoreWindowsQueue());
    // Kept out of the conditional queue, since "Start Core" has switched the offers off whether or
    // not the windows are shown now.
    queue->Add(this, [this] { _autoOfferPopups->SetEnabled(true); }, "Enable Auto Offer Popups");
    // The last step, so listeners hear of it after the updates and windows above. CoreEnded was
    // raised earlier, before this queue began.
    queue->Add(this, [this] { Raise(GlobalEventType::MetaStarted); }, "Raise GlobalEvent meta_started");
    return queue;
}

// Built once along with "Quit Core" and run again as a part of it, so its steps must hold nothing
// that belongs to a single picture.
Application::Queue Application::CreateQuitCoreWindowsQueue() {
    const Queue queue = NewQueue("Quit Core Windows");
    queue->Add(this, [this] { _windowsVisibilityMark = _windowVisibility->Mark(); }, "Save Windows Visibility Mark");
    queue->Add<ShowGameRewardsTask>();
    queue->Add<TryDisplayDailyBonus>();
    queue->Add<TryScheduleDailyBonusNotification>();
    queue->Add<TryDisplayRateUsWindowTask>();
    queue->Add<CheckIfRemoteStateResolveNeeded>();
    queue->Add<TryStartHappyHoursTask>();
    // The score is reported before the step that tells of a league change.
    queue->Add<ReportLeaguesScoreTask>();
    queue->Add<NotifyLeagueChangeTask>();
    queue->Add<ShowSubscriptionOfferOnCoreQuitTask>();
    queue->Add<TryProgressCashbackTask>();
    queue->Add<ShowOffersWindowTask>(std::string(AutoOfferPopupController::MetaPlacement));
    queue->Add<TryAutoShowStoryBookAfterCoreTask>();
    // Stands after the steps that may show windows, so that the mark covers them all. A window
    // step added below it would not hold the cashback back.
    queue->AddConditional<TryStartCashbackTask>({this, &Application::IsWindowsVisibilityMarkSame});
    return queue;
}

/// A run of cutscenes has ended.
Application::Queue Application::CreateQuitQuestQueue() {
    const Queue queue = NewQueue("Quit Quest");
    queue->Add<UpdateResourceAvailabilityTask>();
    queue->Add(this, [this] { _heroes->UpdateVisibility(); }, "Update Heroes Visibility");
    queue->Add<PlayScenariosTask>(StoryScenarios());
    queue->Add<TryDisplayStoryPopups>();
    queue->Add<UpdateEventsTask>();
    queue->Add<PlayTutorialTask>(TutorialPlacement::QuestQuit);
    // The tutorial step above may have just started one, so each of these two steps asks anew. The
    // steps after them run either way.
    queue->AddConditional<TryDisplayDailyBonus>({this, &Application::IsNoTutorialPlaying});
    queue->AddConditional<TryScheduleDailyBonusNotification>({this, &Application::IsNoTutorialPlaying});
    queue->Add<TryStartHappyHoursTask>();
    queue->Add<TryDisplayRateUsWindowTask>();
    // New quests are looked for at the end, when the pop-ups have had their turn. One that starts
    // here reaches the quest player through OnQuestStarted.
    queue->Add(this, [this] { _questsController->UpdateNewQuests(); }, "Update New Quests");
    return queue;
}

/// A stage of a quest has played.
Application::Queue Application::CreateQuestEndedQueue() {
    const Queue queue = NewQueue("Quest Ended");
    queue->Add<UpdateStoryLockedStateTask>();
    queue->Add<CheckNewDayTargetsAchievementsTask>();
    return queue;
}

/// The last tutorial has finished, and no other follows it.
Application::Queue Application::CreateTutorialsFinishedQueue() {
    // Gives the daily bonus another chance, since "Quit Quest" passes over it while a tutorial
    // plays.
    const Queue queue = NewQueue("Tutorials Finished");
    queue->Add<TryDisplayDailyBonus>();
    queue->Add<TryScheduleDailyBonusNotification>();
    return queue;
}

/// The player has withdrawn consent and is back on the launch screen.
Application::Queue Application::CreateCancelConsentQueue() {
    const Queue queue = NewQueue("Cancel Consent");
    queue->Add<AskGdprTask>();
    queue->Add<AskIdfaOnStartTask>();
    // Takes the launch screen of this moment as its argument, which is why this queue is built
    // anew for each withdrawal instead of being kept.
    queue->Add<WaitLaunchScreenTask>(_launchScreen);
    // Only after the wait that uses the screen. OnCancelConsent reads the empty member as a sign
    // that a new launch screen must be shown.
    queue->Add(this, [this] { _launchScreen = nullptr; }, "Clear _launchScreen");
    // Undoes the SetAIActivity(false) made when consent was withdrawn during the game.
    queue->Add(this, [this] { _heroes->SetAIActivity(true); }, "Activate Hero AI");
    // The start-up's own step may have turned them on meanwhile, when consent was withdrawn before it came.
    queue->Add(
        this,
        [this] {
            if (!_mapPins->IsEnabled())
                _mapPins->Enable();
        },
        "Enable MapPins");
    queue->Add<FadeOutTask>();
    // From here on a further withdrawal finds no queue to stop and simply starts its own.
    queue->Add(this, [this] { _cancelConsentQueue = nullptr; }, "Clear _cancelConsentQueue");
    return queue;
}

} // namespace TansyBrook
