// The two queues of the start-up, a line a step.
#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "app/application.h"
#include "app/steps/bundle_steps.h"
#include "app/steps/compatibility_steps.h"
#include "app/steps/content_steps.h"
#include "app/steps/idfa_steps.h"
#include "app/steps/launch_funnel.h"
#include "app/steps/notification_steps.h"
#include "app/steps/player_steps.h"
#include "app/steps/screen_steps.h"
#include "app/steps/state_steps.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "cloud_saves/check_remote_state.h"
#include "core/build_settings.h"
#include "core/events/global_events.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/countries/country_tier_provider.h"
#include "defs/start_up_steps.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "features/changelog/changelog_task.h"
#include "features/daily_bonus/daily_bonus_steps.h"
#include "features/piggy_bank/piggy_bank_controller.h"
#include "features/remote_push/remote_push_controller.h"
#include "features/support/support_steps.h"
#include "heroes/controller/camera_hero_focus_task.h"
#include "heroes/controller/heroes_controller.h"
#include "launch/launch_screen.h"
#include "launch/loading_screen.h"
#include "leagues/leagues_steps.h"
#include "level/ad_tasks.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "library/levels_set/levels_set_purchases.h"
#include "liveops/events/events_controller.h"
#include "liveops/special_albums/paid_albums_repair.h"
#include "liveops/subscription/subscription_controller.h"
#include "main_screen/map_pins.h"
#include "model/model_tasks.h"
#include "model/player/player_controller.h"
#include "model/player/settings_controller.h"
#include "model/rooms/decor_controller.h"
#include "monetisation/in_apps/in_apps_steps.h"
#include "persistence/auto_saver.h"
#include "persistence/game_state_controller.h"
#include "persistence/steps/persistence_steps.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/scenarios_controller.h"
#include "quests/tutorial/play_tutorial_task.h"
#include "rooms/slots_controller.h"
#include "rooms/story/story_steps.h"
#include "rooms/world/location_tasks.h"
#include "rooms/world/world_view.h"
#include "services/localization/localization_loaders.h"
#include "services/notifications/notification_permission_steps.h"
#include "standins/notifications/push_inbox.h"
#include "tracking/crash_reports_task.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

// Named once for two users: ReadAheadLoading asks for this atlas early, and a step of Loading
// loads it in its turn. Both must ask for the same name, or the early read serves nothing.
constexpr const char* BankAtlas = "Atlas/Bank";
/// The label of the full text tables, which the localization loader's content part loads.
constexpr const char* TextTables = "Localization";

} // namespace

/// The steps of Loading that wait for a file each take a frame of their own to get it. Those whose files do not depend
/// on what earlier steps find have them read now, side by side with the first frames; a faulty file is still reported
/// by its own step, which reads it again.
void Application::ReadAheadLoading() {
    // Nothing is awaited here. Both results go into members, so the call returns while the files
    // are still being read.
    Assets& assets = Assets::Current();
    _textsReadAhead = assets.StartLoadAll<TextAsset>(TextTables);
    _bankAtlasReadAhead = assets.LoadAsync<SpriteAtlas>(BankAtlas);
}

// A step may pass one key or several; they are handed on in the order of the list. `_funnels` is
// dereferenced, so it has to be set before the first Funnel step runs.
void Application::Funnel(std::initializer_list<FunnelEventKey> steps) const {
    SendLaunchFunnel(*_funnels, steps);
}

/// Runs behind the launch screen's bar.
Application::Queue Application::CreateLoadingQueue() {
    using namespace FunnelShortcuts::Onboarding;
    // The order of the lines is the order of the start. The lambdas capture `this` and read its
    // members when their step runs, while plain arguments are evaluated here, as the queue is
    // built.
    const Queue queue = NewQueue("Loading");
    // Texts come in two passes. This one takes the default resource, so that windows and captions
    // shown before the second pass, such as the update windows and the bundle caption, have texts
    // to draw on.
    queue->Add<LoadLocalizationTask>(New<ResourceLocalizationLoader>("Localization/Default"));
    queue->Add<LoadRemoteConfigTask>();
    queue->Add<OverrideLocalStateTask>();
    // The definitions have to be in before the version checks further down, which read
    // CompatibleVersion and SoftUpdateVersion from them.
    queue->Add<LoadDefTask>();
    queue->Add<InitializeCountryTierProviderTask>();
    queue->Add<ApplyPatchesTask>();
    queue->Add<LoadPaintingsTask>();
    queue->Add<PrepareStartStateTask>();
    queue->Add(this, [this] { _player->Initialize(); }, "Initialize PlayerController");
    // From here on steps store the present, which the clock does not know until it is set.
    queue->Add(this, [this] { return _timeSync; }, "Wait for network time");
    queue->Add<RestoreStateTask>();
    queue->Add<UpdateAbTestsTask>();
    queue->Add<ConfigureCrashReportsTask>();
    queue->Add<FixEmptySubscriptionAlbumsTask>();
    queue->Add<FixMissingPicturesInPaidAlbumsTask>();
    queue->Add(this, [this] { FollowCurrentDay(); }, "Raise GlobalEvent quest-day_changed");
    queue->Add<EnableLevelMutatorFeatureTask>();
    queue->Add(this, [this] { _slots->Initialize(); }, "CheckSlotsPrerequisitesTask");
    queue->Add<RestoreSettingsTask>();
    // On an unsupported device this step never completes, so the steps below it, the version
    // checks and the bundle download among them, are not reached.
    queue->Add<CheckDeviceCompatibilityTask>();
    // The binding limit is checked before the optional one. With CompatibleVersion 1.2 and
    // SoftUpdateVersion 1.5, version 1.1 is held here, 1.3 passes and is offered the update by
    // CheckNewVersionTask, and 1.5 sees neither window. The argument lets a development build
    // close the window and go on.
    queue->Add<CheckCompatibilityTask>(BuildSettings::IsDevelopmentBuild());
    queue->Add<CheckNewVersionTask>();
    queue->Add(this, [this] { _analytics->Initialize(); }, "Initialize Analytics");
    // All three keys leave in one step, after analytics are initialised, so the moments at which
    // they are sent do not tell how long the launch screen took to load.
    queue->Add(this, [this] { Funnel({Install, LaunchscreenLoadingStart, LaunchscreenLoadingEnd}); }, "Funnel (LLE)");
    queue->Add<BundlesPreloadTask>();
    // The second pass of the texts. The loader is fetched as the queue is built, so
    // `_localizationLoader` must be set before CreateLoadingQueue is called.
    queue->Add<LoadLocalizationTask>(_localizationLoader.Get());
    queue->Add<InitializeSupportServiceIfNeededTask>();
    queue->Add<LoadAtlasTask>("Atlas/Common");
    queue->Add<LoadAtlasTask>(BankAtlas);
    // Comes after BundlesPreloadTask, so the background download does not compete with the bundles
    // that the player is waiting for. It ends at once and holds up nothing.
    queue->Add<StartBundlesBackgroundPreloadTask>();
    queue->Add<AskGdprTask>();
    // May wait for the player's answer to the system's question, and stores the advertising id if
    // it is granted. The two advertising steps below therefore start with that answer known.
    queue->Add<AskIdfaOnStartTask>();
    queue->Add<CreateLocalStateIfNotExistsTask>();
    queue->Add<CheckIfRemoteStateResolveNeeded>();
    queue->Add<LoadAdvertisementIdTask>();
    queue->Add<InitializeAdTask>();
    // Saves go on only after the steps that create a missing local state and check the remote one.
    // Anything that pays out or delivers belongs below this line.
    queue->Add(this, [this] { _gameState->SetEnabled(true); }, "Enabling GameStateController");
    // The player's id is known from here on. The leagues refresh without holding up the start.
    queue->Add(this, [this] { _container->Create<UpdateLeaguesDataTask>()->Run(); }, "Update Leagues Data");
    // A set of pictures bought but not yet delivered gives the picks that were saved with it.
    queue->Add(
        this, [this] { _container->Resolve<LevelsSetOfferPurchases>()->RestoreReward(); },
        "Restore LevelsSetOffer reward");
    // The store delivers unfinished purchases as it starts, and each is finished once it is saved: so only into the
    // state the player keeps, and only once saves are on.
    queue->Add<InitializeInAppServiceTask>();
    // Saved rewards are paid into the state the player keeps, so only once saves are on.
    queue->Add(
        this,
        [this] { _container->Resolve<RemotePushController>()->SetEnabled(PushInbox::ConfiguredFolder().has_value()); },
        "Initialize Remote Pushes");
    queue->Add<InitGeneratorTask>();
    // The same condition guards GameplayEnergyNotificationTask further down. Keep the two alike,
    // so that the notification goes with the generator.
    queue->AddConditional<InitGameplayEnergyGeneratorTask>({this, AbTestsData::ENERGY});
    queue->Add<LoadDefaultVariablesTask>();
    // The HUD stays hidden while the location loads and the launch screen waits; Prepare shows it
    // again after ShowMainScreenTask.
    queue->Add(this, [] { HUD::SetVisible(false); }, "Hide HUD");
    // This step and the WorldLoadingEnd one enclose LoadLocationTask alone. A step put between
    // them would count as world loading in the funnel.
    queue->Add(this, [this] { Funnel({WorldLoadingStart}); }, "Funnel (WLS)");
    queue->Add<LoadLocationTask>();
    queue->Add(this, [this] { Funnel({WorldLoadingEnd}); }, "Funnel (WLE)");
    queue->Add<InitFirstLaunchTimeTask>();
    // Clearing only the depth keeps the colours already drawn, so windows appear over the world.
    // It follows LoadLocationTask because before that there is no location to show behind them.
    queue->Add(this, [this] { _windowManager->SetCameraMode(CameraClear::Depth); }, "Set WindowCamera Depth Mode");
    queue->Add<UpdateEventsTask>();
    queue->Add(this, [this] { _decors->UpdateDecors(); }, "Update Decors");
    queue->Add(this, [this] { _heroes->UpdateVisibility(); }, "Update heroes visibility");
    queue->Add<UpdateStoryLockedStateTask>();
    queue->Add<UpdatePiggyBankAvailabilityTask>();
    // The event does not mark the end of the queue: the version info, the permission requests, the
    // notifications and the level textures still follow. A listener must not take it to mean that
    // Loading is over.
    queue->Add(
        this, [this] { Raise(GlobalEventType::LaunchScreenWaitForStart); },
        "Raise GlobalEvent launch-screen_wait-for-start");
    queue->Add<UpdateStatePlayedVersionAndTryDisplayVersionInfo>();
    // Only players in group 0 of this test are asked here; for the other groups the step is
    // skipped. The group is looked up when the condition is called, not when the queue is built.
    queue->AddConditional<TryDoNotificationsAuthorizationRequestTask>(
        {this, [this] { return _abTests->GetGroupIdx(TryDoNotificationsAuthorizationRequestTask::AbTestId) == 0; }});
    queue->Add<AndroidRequestPermissionTask>();
    // The number in the text keys is the delay in whole days: 8 hours gives 0, 24 hours 1, 72
    // hours 3, and so on up to 28 days. When a delay changes, both of its keys should change with
    // it.
    queue->Add<RetentionNotificationsTask>(TimeSpan::FromHours(8), "push.retention0.title",
                                           "push.retention0.description");
    queue->Add<RetentionNotificationsTask>(TimeSpan::FromHours(24), "push.retention1.title",
                                           "push.retention1.description");
    queue->Add<RetentionNotificationsTask>(TimeSpan::FromHours(72), "push.retention3.title",
                                           "push.retention3.description");
    queue->Add<RetentionNotificationsTask>(TimeSpan::FromDays(7), "push.retention7.title",
                                           "push.retention7.description");
    queue->Add<RetentionNotificationsTask>(TimeSpan::FromDays(14), "push.retention14.title",
                                           "push.retention14.description");
    queue->Add<RetentionNotificationsTask>(TimeSpan::FromDays(21), "push.retention21.title",
                                           "push.retention21.description");
    queue->Add<RetentionNotificationsTask>(TimeSpan::FromDays(28), "push.retention28.title",
                                           "push.retention28.description");
    queue->Add<TryScheduleDailyBonusNotification>();
    // Here too the keys carry the number of days in the first argument, 3 and then 1.
    queue->Add<CalendarEventsNotificationControllerTask>(TimeSpan::FromDays(3), "push.calendaroffer3days.title",
                                                         "push.calendaroffer3days.description");
    queue->Add<CalendarEventsNotificationControllerTask>(TimeSpan::FromDays(1), "push.calendaroffer1day.title",
                                                         "push.calendaroffer1day.description");
    queue->Add<CalendarEventsHalfDateNotificationControllerTask>();
    queue->Add<SubscriptionPictureNotificationTask>();
    queue->Add<LootBoxNotificationTask>();
    queue->AddConditional<GameplayEnergyNotificationTask>({this, AbTestsData::ENERGY});
    queue->Add<CancelNotificationTask>();
    queue->Add<InitLevelsTextures>();
    return queue;
}

/// Runs from the start button to the main screen.
Application::Queue Application::CreatePrepareQueue() {
    const Queue queue = NewQueue("Prepare");
    // The wait comes first, so nothing below happens until the launch screen is done. The screen
    // is passed on as the queue is built, not looked up when the step runs.
    queue->Add<WaitLaunchScreenTask>(_launchScreen);
    // From here on the member is null, so later steps must not use it.
    queue->Add(this, [this] { _launchScreen = nullptr; }, "Clear _launchScreen");
    queue->Add(
        this, [this] { Raise(GlobalEventType::LaunchScreenStartPressed); },
        "Raise GlobalEvent launch-screen_start-pressed");
    // The saver is captured as the queue is built, so `_autoSaver` has to exist by then, and one
    // assigned later would not be seen. The weak reference keeps the queue from holding it alive.
    // This switch is separate from GameStateController's, which Loading has already turned on.
    queue->Add(this, [saver = Weak(_autoSaver.Get())] { saver->SetEnabled(true); }, "Enable AutoStateSaver");
    queue->Add<ShowMainScreenTask>();
    queue->Add(this, [] { HUD::SetVisible(true); }, "Show HUD");
    queue->Add(this, [this] { Raise(GlobalEventType::MetaStarted); }, "Raise GlobalEvent meta_started");
    queue->Add(
        this, [this] { _analytics->SendEvent<GameplayRegimeChangedEvent>(RegimeType::Meta, RegimeChange::Started); },
        ActionTask::DefaultName);
    // The world is made active before the hero AI and the camera's move to a hero, which both play
    // out in it.
    queue->Add(this, [this] { _worldView->SetActive(true); }, "Enable WorldView");
    queue->Add(this, [this] { _heroes->SetAIActivity(true); }, "Activate Hero AI");
    queue->Add<CameraHeroFocusTask>();
    queue->Add<UpdateResourceAvailabilityTask>();
    queue->Add<PlayScenariosTask>(StoryScenarios());
    // This fade is an argument and not a step, so it is created through the container by hand. The
    // queue has a FadeOutTask step of its own near the end.
    queue->Add<InitQuestTask>(_container->Create<FadeOutTask>(), 0.5f);
    queue->Add<UpdateCurrentDayTask>();
    // The condition is passed as a method, to be asked after the scenario and quest steps above,
    // which may have set a quest going. A quest in play rules out both this step and the start
    // windows; a tutorial in play rules out the windows.
    queue->AddConditional<PlayTutorialTask>({this, &Application::IsNoQuestPlaying}, TutorialPlacement::PrepareQueue);
    // The inner queue is built right here, even if the condition later skips it, so building it
    // must not have effects that the player would see.
    queue->AddConditional({this, &Application::IsNoTutorialNorQuestPlaying}, CreateStartWindowsQueue());
    queue->Add(this, [this] { _mapPins->Enable(); }, "Enable MapPins");
    queue->Add<FadeOutTask>();
    // The same check as in Loading, where it runs before saves are enabled. This time it runs with
    // the main screen up and saving under way.
    queue->Add<CheckIfRemoteStateResolveNeeded>();
    return queue;
}

} // namespace TansyBrook
