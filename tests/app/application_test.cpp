/*
 * Launches the whole application and works it through its windows, from the consent question and
 * the start button to quitting and launching again. Launch(), AcceptAndStart() and Quit() form the
 * usual round, and the saved state in the stored settings is what passes from one round to the
 * next. Content files and options are changed between rounds and followed by Restart(), so that
 * the next launch reads them. A second group of tests builds each queue of the application without
 * running it and compares the names of its steps. The last test opens the cheat menu by touch and
 * by mouse.
 */
#include "analytics/analytics_service.h"
#include "app/application.h"
#include "app/start_trace.h"
#include "cheats/cheat_window.h"
#include "core/application_state.h"
#include "core/time/network_time.h"
#include "core/time/time_provider.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/game_def.h"
#include "defs/records/generator_def.h"
#include "drive/pointer.h"
#include "engine/host/screen.h"
#include "engine/host/stored_settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "launch/launch_screen.h"
#include "launch/loading_screen.h"
#include "liveops/events/events_controller.h"
#include "main_screen/main_screen.h"
#include "main_screen/map_pins.h"
#include "model/player/player_data.h"
#include "model/resources/resources_data.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/simple_notices.h"
#include "persistence/game_data.h"
#include "quests/scenarios/quest_player.h"
#include "services/localization/localization_service.h"
#include "settings/consent_windows.h"
#include "settings/gdpr_controller.h"
#include "support/launched_game_test.h"
#include "support/sent_events.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace TansyBrook {

namespace {

// The whole state is one JSON text under this key, which reads as empty until the first save.
constexpr const char* SavedState = "stateSaver.localState";

// Takes the place of the network's time service, out of reach until a test sets IsUp.
class SwitchedTimeServer final : public INetworkTimeService {
public:
    static constexpr int Now = 1'800'000'000;

    Task<TimeRequestResult> RequestTimeAsync(CancellationToken) override {
        // The answer comes a frame after the question, as from a real network. IsUp is read after
        // this wait, so switching it also affects a request already under way.
        co_await NextFrame();
        // Either a time or the text of an error; the text is what the test later finds among the
        // logged errors.
        co_return IsUp ? TimeRequestResult(DateTime::FromUnixSeconds(Now)) : TimeRequestResult("No route");
    }

    bool IsUp = false;
};

class ApplicationTest : public LaunchedGameTest {
protected:
    // Every test that launches through here also fails for any text key that has no translation,
    // whatever else it checks. Only keys asked for after the application is created are caught,
    // since the subscription follows it.
    Ref<Application> Launch() {
        const Ref<ILocalizationService> texts = Resolve<ILocalizationService>();
        const Ref<Application> application = SceneObject::Create("Application")->AddComponent<Application>();
        texts->OnTextMissing.Subscribe(texts, [](std::string_view key) { ADD_FAILURE() << "No text " << key; });
        return application;
    }
    // Meant for a game that has no consent yet. Once consent is saved, the question is not asked
    // again, and a test taps only the start button after Launch().
    void AcceptAndStart() {
        Tap<AskGdprWindow>("Accept");
        Tap<LaunchScreen>("Start");
        // A fresh game opens with the first quest's prehistory, which holds the saves and the screen while it plays.
        WaitForTheCottage();
    }
    // Ends the game in the regular way and then sets up the services for another launch. A test
    // that calls Restart() alone skips the quitting, which is how a killed game is played.
    void Quit() {
        Game::Current().Quit();
        Restart();
    }
    static std::string Saved() { return StoredSettings::Current().GetString(SavedState); }
};

TEST_F(ApplicationTest, WaitsForATimeServerBeforeItStoresAnyTime) {
    const auto server = New<SwitchedTimeServer>();
    RootContainer().BindInstance(server).As<INetworkTimeService>();
    Launch();
    Tap<NoInternetWindow>("Ok");
    Tap<NoInternetWindow>("Ok");
    // The launch asks for the time once and each of the two taps asks again. That makes three
    // failed requests, hence three errors, with the window open for a third time.
    EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "STT");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(3, "No route"));
    // Without a time, the loading goes no further: consent is not asked for and nothing is saved.
    EXPECT_FALSE(Open<AskGdprWindow>());
    EXPECT_EQ(Saved(), "");

    server->IsUp = true;
    Tap<NoInternetWindow>("Ok");
    AcceptAndStart();
    EXPECT_TRUE(ApplicationState::IsInitComplete());
    // The ten seconds allow for the game time that passes between the server's answer and the
    // storing of the launch time.
    EXPECT_NEAR(Resolve<PlayerData>()->FirstLaunchUtcTime, SwitchedTimeServer::Now, 10);
}

TEST_F(ApplicationTest, KeepsTheDisplayAwake) {
    // The setting belongs to the launch, so the system's own value must still hold before it.
    EXPECT_EQ(Screen::CurrentSleepTimeout(), Screen::SleepTimeout::SystemSetting);
    Launch();
    EXPECT_EQ(Screen::CurrentSleepTimeout(), Screen::SleepTimeout::NeverSleep);
    AcceptAndStart();
    EXPECT_EQ(Screen::CurrentSleepTimeout(), Screen::SleepTimeout::NeverSleep);
}

TEST_F(ApplicationTest, FaultyDefinitionsFailTheLoadingAndSpareTheSave) {
    Launch();
    AcceptAndStart();
    Quit();
    const std::string saved = Saved();
    // With an empty save, the comparison at the end would prove nothing.
    ASSERT_NE(saved, "");

    // A list where a number belongs, so that the definitions exist but cannot be loaded.
    WriteContent("Defs/Common.json", R"({"CoreAutosavePeriodSeconds": []})");
    Restart();
    Launch();
    RunSeconds(2);
    EXPECT_EQ(TakeErrors().size(), 1);
    // The start button stays off, and the progress line, hidden otherwise, names the step that
    // failed.
    EXPECT_FALSE(Open<LaunchScreen>()->IsReady->GetValue());
    EXPECT_TRUE(Open<LaunchScreen>()->IsInternalProgressStateVisible->GetValue());
    const std::string line = Open<LaunchScreen>()->InternalProgressState->GetValue();
    EXPECT_TRUE(line.find("[Failed]") != line.npos && line.find("LoadDefTask") != line.npos) << line;
    Quit();
    // Quitting must not write the half-loaded state over the good one.
    EXPECT_EQ(Saved(), saved);
    // The line was shown because of the failure alone, so its visibility must not be stored as if
    // it had been chosen.
    EXPECT_FALSE(StoredSettings::Current().HasKey("LaunchScreen.IsInternalProgressStateVisible"));
}

TEST_F(ApplicationTest, TheAbGroupOutlastsAKillAndItsGeneratorRefillsWhileTheGameIsClosed) {
    // The two weights add up to 1, so one group has all the weight and the roll is certain: 0
    // gives Fast and 1 gives Slow. Doubled braces are literal ones for the formatter. Only Fast
    // overrides the generator's period.
    const auto shipTest = [this](int slowWeight) {
        WriteContent("Defs/AbTests.json", fmt::format(R"({{"AbTests": [{{"Id": "Refill", "Chance": 100, "Groups": [
            {{"Name": "Slow", "Weight": {}}},
            {{"Name": "Fast", "Weight": {}, "Overrides": {{"Generator.Period": "50"}}}}]}}]}})",
                                                      slowWeight, 1 - slowWeight));
    };
    // Resolved at each call, because the test goes on over several launches.
    const auto energy = [] { return Resolve<ResourcesData>()->Energy(); };
    shipTest(0);
    Restart();
    Launch();
    AcceptAndStart();

    // A second roll would now give the other group.
    shipTest(1);
    // No Quit() before this, so the group must have been saved during play and not only on
    // leaving.
    Restart();
    Launch();
    Tap<LaunchScreen>("Start");
    EXPECT_EQ(Resolve<AbTestsData>()->ABGroups(), "Fast");
    EXPECT_EQ(Resolve<GameDef>()->Generator->Period, 50);

    energy()->Spend(energy()->Amount(), {});
    Quit();
    // The clock moves while the game is closed. With the period of 50 from the Fast group, 500
    // seconds make 10 refills, counted from an energy of zero.
    DeviceClock().Advance(500);
    Launch();
    Tap<LaunchScreen>("Start");
    EXPECT_EQ(energy()->Amount(), 10 * Resolve<GameDef>()->Generator->Amount);
}

TEST_F(ApplicationTest, RestoredPurchasesBringTheTimedEventsUpToDate) {
    Launch();
    AcceptAndStart();
    const Ref<IEventsController> events = Resolve<IEventsController>();
    int updates = 0;
    // The handler writes to a local variable, so it has to be removed before the test returns.
    events->OnEventsUpdatedEvent.Subscribe(events, [&updates] { ++updates; });
    Resolve<InAppsController>()->PurchasesRestored.Raise();
    // Gives an update that is put off to a later frame the time to arrive, and a second one the
    // time to be noticed.
    RunFrames();
    EXPECT_EQ(updates, 1);
    events->OnEventsUpdatedEvent.UnsubscribeAll(events);
}

TEST_F(ApplicationTest, TheStoreIsReadyBeforeTheStartButtonIs) {
    Launch();
    Tap<AskGdprWindow>("Accept");
    // The launch screen may not be open yet, so its presence is checked before its readiness. The
    // wait ends as soon as the button is ready, which leaves the store no extra time to catch up.
    RunUntil([] {
        const Ref<LaunchScreen> screen = Open<LaunchScreen>();
        return screen && screen->IsReady->GetValue();
    });
    EXPECT_TRUE(Resolve<InAppsController>()->IsReady()) << "or the start windows would show no offer";
}

// What `--trace-start` prints, once the start button has been drawn: every part and step, in order, and no more after.
TEST_F(ApplicationTest, TheStartTraceTimesEachStepUntilTheStartButtonIsDrawn) {
    std::FILE* output = std::tmpfile();
    ASSERT_TRUE(output);
    // The file position stands at the end of what has been written, so it gives the length.
    // Reading everything back returns it there, and a later call sees the whole text again with
    // anything added since.
    const auto printed = [output] {
        std::string text(static_cast<size_t>(std::ftell(output)), '\0');
        std::rewind(output);
        text.resize(std::fread(text.data(), 1, text.size(), output));
        return text;
    };
    const auto trace = New<StartTrace>(output, StartTrace::Now(), false);
    // Bound before the launch, so that the application finds this trace when it starts.
    RootContainer().BindInstance(trace);
    const Ref<Application> application = Launch();
    trace->BeginFrames();
    Tap<AskGdprWindow>("Accept");
    // Nothing is written while the steps run; the report appears only when the start button has
    // been drawn.
    RunUntil([&] { return std::ftell(output) > 0; });
    EXPECT_TRUE(Open<LaunchScreen>()->IsReady->GetValue());
    const std::string text = printed();
    size_t at = text.find("Start to the start button: ");
    EXPECT_EQ(at, 0) << text;
    for (const std::string& part : {"Application begun", "Launch screen made", "Queues made", "Loading"})
        EXPECT_NE(text.find(part), text.npos) << part << " in\n" << text;
    // A step that runs more than once shows each time.
    for (const std::string& step : application->CreateLoadingQueue()->StepNames()) {
        at = text.find("  " + step + " (", at);
        // A failed search would leave no position to continue from, so the test stops here.
        ASSERT_NE(at, text.npos) << step << " in order in\n" << text;
    }
    EXPECT_NE(text.find("Frames: "), text.npos) << text;

    Tap<LaunchScreen>("Start");
    WaitForTheCottage();
    // Playing on to the main screen must add nothing to the report.
    EXPECT_EQ(printed(), text);
    std::fclose(output);
}

TEST_F(ApplicationTest, AStateFromANewerVersionAsksForAnUpdateAndIsLeftAlone) {
    Launch();
    AcceptAndStart();
    Quit();
    Json state = Json::Parse(Saved());
    // One above the version this game writes, which is enough to count as newer.
    state.Set("Version", GameData::AppStateVersion + 1);
    StoredSettings::Current().SetString(SavedState, state.Dump());

    Launch();
    Tap<ForceUpdateWindow>("Update");
    // Neither the update button nor the back key may close the window, or play would go on with a
    // state that this game cannot read.
    Pointer::PressKey(KeyCode::Escape);
    RunSeconds(1);
    TakeErrors();
    EXPECT_TRUE(Open<ForceUpdateWindow>());
    Quit();
    // Compared as text, so even saving the same content again in another form would show.
    EXPECT_EQ(Saved(), state.Dump());
}

TEST_F(ApplicationTest, AnOldVersionIsOfferedAnUpdateOrHeldAtIt) {
    for (const std::string key : {"SoftUpdateVersion", "CompatibleVersion"}) {
        SCOPED_TRACE(key);
        // Each turn overwrites the file, so only one of the two keys is in force. 99.0 stands
        // above the version of the running game.
        WriteContent("RemoteConfig/Values.json", R"({")" + key + R"(": "99.0"})");
        Restart();
        Launch();
        Tap<ForceUpdateWindow>("Update");
        RunSeconds(1);
        // Below the soft version, the update is an offer: the window closes and consent is asked
        // for next. Below the compatible one, the window stays and the loading goes no further.
        EXPECT_EQ(static_cast<bool>(Open<ForceUpdateWindow>()), key == "CompatibleVersion");
        EXPECT_EQ(static_cast<bool>(Open<AskGdprWindow>()), key == "SoftUpdateVersion");
    }
}

TEST_F(ApplicationTest, OnlyTheAcceptButtonGivesConsentAndWithdrawingItAsksAgain) {
    Launch();
    // Reading the policy, the back key and a tap near the corner of the screen all leave the
    // question open.
    Tap<AskGdprWindow>("Privacy");
    Pointer::PressKey(KeyCode::Escape);
    Pointer::Tap({10, 10});
    RunSeconds(1);
    ASSERT_TRUE(Open<AskGdprWindow>());
    // Even a window that disappears without an answer does not count as consent, and the question
    // has to come back for AcceptAndStart() to find it.
    Open<AskGdprWindow>()->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(Resolve<GdprController>()->IsGdprAccepted());
    AcceptAndStart();

    New<GdprWindow>()->Activate();
    Tap<GdprWindow>("Withdraw");
    // Withdrawing takes effect at once, before the question is answered again.
    EXPECT_FALSE(Resolve<GdprController>()->IsGdprAccepted());
    EXPECT_FALSE(Open<GdprWindow>());
    Tap<AskGdprWindow>("Accept");

    // Once more, while the first round still waits for the start button.
    Resolve<GdprController>()->CancelGdpr();
    AcceptAndStart();
    EXPECT_TRUE(Resolve<GdprController>()->IsGdprAccepted());
    // Two rounds of consent overlapped, and they must leave neither a second window nor the
    // loading screen behind.
    EXPECT_EQ(Resolve<WindowManager>()->GetOpenedWindows(), std::vector<Ref<Window>>{Open<MainScreen>()});
    EXPECT_EQ(Resolve<LoadingScreen>()->State(), LoadingScreenState::Hidden);
}

// Consent withdrawn on the first start, right after its start button and before the start-up has turned the map pins
// on: they are turned on once, by whichever comes last, and neither way warns of a second time.
TEST_F(ApplicationTest, ConsentWithdrawnBeforeThePinsAreOnTurnsThemOnOnce) {
    Launch();
    Tap<AskGdprWindow>("Accept");
    Tap<LaunchScreen>("Start");
    // Makes sure that the withdrawal falls into the interval this test is about; with the pins
    // already on, it would check nothing.
    ASSERT_FALSE(Resolve<IMapPinsController>()->IsEnabled());
    // Throws away what was logged so far, so that only messages from after the withdrawal are
    // searched.
    TakeMessages();
    Resolve<GdprController>()->CancelGdpr();
    AcceptAndStart();
    // Time for both queues to finish, as each of them has a step that enables the pins.
    RunSeconds(2);
    EXPECT_TRUE(Resolve<IMapPinsController>()->IsEnabled());
    const std::vector<std::string> messages = TakeMessages();
    EXPECT_THAT(messages, testing::Not(testing::Contains(testing::HasSubstr("already enabled MapPins"))));
    EXPECT_THAT(messages, testing::Not(testing::Contains(testing::HasSubstr("already disabled MapPins"))));
}

TEST_F(ApplicationTest, SpeaksTheChosenLanguageOrElseTheDevices) {
    // Stored choice, device locale, expected language. An empty or unknown choice such as Klingon
    // leaves the decision to the device. Korean is different: it gives English even on a Russian
    // device. A Ukrainian locale leads to Russian, and one without a language of its own, such as
    // pt_BR, to English.
    const std::tuple<const char*, const char*, Language> cases[] = {{"", "uk_UA.UTF-8", Language::Russian},
                                                                    {"", "pt_BR", Language::English},
                                                                    {"Klingon", "ru_RU", Language::Russian},
                                                                    {"English", "ru_RU", Language::English},
                                                                    {"Korean", "ru_RU", Language::English}};
    for (const auto& [stored, locale, expected] : cases) {
        StoredSettings::Current().SetString("Language", stored);
        Options.Config.Set("Locale", locale);
        // Both values are set before the services are made anew, as the language is settled during
        // the start.
        Restart();
        Launch();
        EXPECT_EQ(Resolve<ILocalizationService>()->CurrentLanguage(), expected) << stored << ' ' << locale;
    }
}

// The steps of each queue, by the names that logs and analytics know them by. A step that is added, removed or moved
// must show here. A nested queue is named "InitializationQueue"; its own table follows it.
using Steps = std::vector<std::string>;

// Compares queues by the names of their steps alone. The queues are created on a launched
// application but not run, so these tests tell nothing about what a step does.
class QueueTest : public ApplicationTest {
protected:
    // Takes the creating method as a member pointer, so that one check serves all the queues.
    // Order, number and repeats must all agree.
    void ExpectSteps(Application::Queue (Application::*create)(), const Steps& expected) {
        EXPECT_THAT((*_application.*create)()->StepNames(), testing::ElementsAreArray(expected));
    }

private:
    // Launched while the fixture is being constructed, after its base class, so each test body
    // finds the application ready.
    Ref<Application> _application = Launch();
};

TEST_F(QueueTest, Loading) {
    // Several places in this order are relied on elsewhere. Definitions and network time come
    // before the state is restored, so a failure in either leaves the save alone. Consent comes
    // before the local state is created, so a game killed at that question has no save. The store
    // is set up here, ahead of the start button. A repeated name stands for a separate step each
    // time, as with the seven retention notifications.
    const Steps steps = {"LoadLocalizationTask",
                         "LoadRemoteConfigTask",
                         "OverrideLocalStateTask",
                         "LoadDefTask",
                         "InitializeCountryTierProviderTask",
                         "ApplyPatchesTask",
                         "LoadPaintingsTask",
                         "PrepareStartStateTask",
                         "Initialize PlayerController",
                         "Wait for network time",
                         "RestoreStateTask",
                         "UpdateAbTestsTask",
                         "ConfigureCrashReportsTask",
                         "FixEmptySubscriptionAlbumsTask",
                         "FixMissingPicturesInPaidAlbumsTask",
                         "Raise GlobalEvent quest-day_changed",
                         "EnableLevelMutatorFeatureTask",
                         "CheckSlotsPrerequisitesTask",
                         "RestoreSettingsTask",
                         "CheckDeviceCompatibilityTask",
                         "CheckCompatibilityTask",
                         "CheckNewVersionTask",
                         "Initialize Analytics",
                         "Funnel (LLE)",
                         "BundlesPreloadTask",
                         "LoadLocalizationTask",
                         "InitializeSupportServiceIfNeededTask",
                         "Load atlas 'Atlas/Common'",
                         "Load atlas 'Atlas/Bank'",
                         "StartBundlesBackgroundPreloadTask",
                         "AskGdprTask",
                         "AskIdfaOnStartTask",
                         "CreateLocalStateIfNotExistsTask",
                         "CheckIfRemoteStateResolveNeeded",
                         "LoadAdvertisementIdTask",
                         "InitializeAdTask",
                         "Enabling GameStateController",
                         "Update Leagues Data",
                         "Restore LevelsSetOffer reward",
                         "InitializeInAppServiceTask",
                         "Initialize Remote Pushes",
                         "InitGeneratorTask",
                         "Conditional [InitGameplayEnergyGeneratorTask]",
                         "LoadDefaultVariablesTask",
                         "Hide HUD",
                         "Funnel (WLS)",
                         "LoadLocationTask",
                         "Funnel (WLE)",
                         "InitFirstLaunchTimeTask",
                         "Set WindowCamera Depth Mode",
                         "UpdateEventsTask",
                         "Update Decors",
                         "Update heroes visibility",
                         "UpdateStoryLockedStateTask",
                         "UpdatePiggyBankAvailabilityTask",
                         "Raise GlobalEvent launch-screen_wait-for-start",
                         "UpdateStatePlayedVersionAndTryDisplayVersionInfo",
                         "Conditional [TryDoNotificationsAuthorizationRequestTask]",
                         "AndroidRequestPermissionTask",
                         "RetentionNotificationsTask",
                         "RetentionNotificationsTask",
                         "RetentionNotificationsTask",
                         "RetentionNotificationsTask",
                         "RetentionNotificationsTask",
                         "RetentionNotificationsTask",
                         "RetentionNotificationsTask",
                         "TryScheduleDailyBonusNotification",
                         "CalendarEventsNotificationControllerTask",
                         "CalendarEventsNotificationControllerTask",
                         "CalendarEventsHalfDateNotificationControllerTask",
                         "SubscriptionPictureNotificationTask",
                         "LootBoxNotificationTask",
                         "Conditional [GameplayEnergyNotificationTask]",
                         "CancelNotificationTask",
                         "InitLevelsTextures"};
    ExpectSteps(&Application::CreateLoadingQueue, steps);
}

TEST_F(QueueTest, Prepare) {
    // The first step waits for the start button, so nothing below it happens before the tap.
    // Automatic saving is enabled only after that. Scenarios play before the pins are enabled,
    // which is why the pins are still off right after the tap. "Conditional [...]" wraps the name
    // of a step that runs only if its condition holds.
    const Steps steps = {"WaitLaunchScreenTask",
                         "Clear _launchScreen",
                         "Raise GlobalEvent launch-screen_start-pressed",
                         "Enable AutoStateSaver",
                         "ShowMainScreenTask",
                         "Show HUD",
                         "Raise GlobalEvent meta_started",
                         "ActionTask",
                         "Enable WorldView",
                         "Activate Hero AI",
                         "CameraHeroFocusTask",
                         "UpdateResourceAvailabilityTask",
                         "PlayScenariosTask",
                         "InitQuestTask",
                         "UpdateCurrentDayTask",
                         "Conditional [PlayTutorialTask]",
                         "Conditional [InitializationQueue]", // Start Windows
                         "Enable MapPins",
                         "FadeOutTask",
                         "CheckIfRemoteStateResolveNeeded"};
    ExpectSteps(&Application::CreatePrepareQueue, steps);
}

TEST_F(QueueTest, StartWindows) {
    // Runs as the nested queue of the one above. Automatic offers are enabled as the very last
    // step, after the windows that the start itself may show.
    const Steps steps = {"Save Windows Visibility Mark",
                         "TryDisplayStoryPopups",
                         "ApplyRemoteRewardsTask",
                         "TryDisplayDailyBonus",
                         "FadeOutTask",
                         "TryStartHappyHoursTask",
                         "ShowRemoteRewardsTask",
                         "NotifyLeagueChangeTask",
                         "ShowPeriodicSubscriptionRewardTask",
                         "ShowSubscriptionOfferOnGameStartTask",
                         "TryProgressCashbackTask",
                         "ShowOffersWindowTask",
                         "Conditional [TryStartCashbackTask]",
                         "ShowContinuePopupTask",
                         "Enable Auto Offer Popups"};
    ExpectSteps(&Application::CreateStartWindowsQueue, steps);
}

TEST_F(QueueTest, PlayCore) {
    // The question about tracking comes before the feed, where a picture is chosen.
    ExpectSteps(&Application::CreatePlayCoreQueue, {"AskIdfaOnPlayTask", "Show levels feed"});
}

TEST_F(QueueTest, StartCore) {
    // Counterpart of the last step of the start windows: automatic offers are off during a
    // picture, and the queue for leaving it enables them again.
    ExpectSteps(&Application::CreateStartCoreQueue, {"Disable Auto Offer Popups", "PlayTutorialTask"});
}

TEST_F(QueueTest, EndCore) {
    // The league results are handled first, so the save at the end of a level is made after them.
    ExpectSteps(&Application::CreateEndCoreQueue, {"HandleLeaguesGameResultsDataTask", "SaveGameOnLevelEndTask"});
}

TEST_F(QueueTest, QuitCore) {
    // Events, heroes and decor are brought up to date before any scenario or tutorial plays. The
    // nested queue of windows follows, and automatic offers return only after it.
    const Steps steps = {"UpdateEventsTask",
                         "Update Heroes Visibility",
                         "Update Decor",
                         "UpdatePiggyBankAvailabilityTask",
                         "IdfaController.ReduceIdfaCoreExitsAmount",
                         "PlayScenariosTask",
                         "PlayTutorialTask",
                         "InitQuestTask",
                         "UpdateResourceAvailabilityTask",
                         "Conditional [InitializationQueue]", // Quit Core Windows
                         "Enable Auto Offer Popups",
                         "Raise GlobalEvent meta_started"};
    ExpectSteps(&Application::CreateQuitCoreQueue, steps);
}

TEST_F(QueueTest, QuitCoreWindows) {
    // Much like the windows at the start, but without the fade and without enabling the offers,
    // which the surrounding queue does itself.
    const Steps steps = {"Save Windows Visibility Mark",
                         "ShowGameRewardsTask",
                         "TryDisplayDailyBonus",
                         "TryScheduleDailyBonusNotification",
                         "TryDisplayRateUsWindowTask",
                         "CheckIfRemoteStateResolveNeeded",
                         "TryStartHappyHoursTask",
                         "ReportLeaguesScoreTask",
                         "NotifyLeagueChangeTask",
                         "ShowSubscriptionOfferOnCoreQuitTask",
                         "TryProgressCashbackTask",
                         "ShowOffersWindowTask",
                         "TryAutoShowStoryBookAfterCoreTask",
                         "Conditional [TryStartCashbackTask]"};
    ExpectSteps(&Application::CreateQuitCoreWindowsQueue, steps);
}

TEST_F(QueueTest, QuitQuest) {
    // Here the two steps for the daily bonus are conditional, unlike in the queue that follows the
    // tutorials. New quests are updated last, after scenarios, tutorial and windows.
    ExpectSteps(&Application::CreateQuitQuestQueue,
                {"UpdateResourceAvailabilityTask", "Update Heroes Visibility", "PlayScenariosTask",
                 "TryDisplayStoryPopups", "UpdateEventsTask", "PlayTutorialTask", "Conditional [TryDisplayDailyBonus]",
                 "Conditional [TryScheduleDailyBonusNotification]", "TryStartHappyHoursTask",
                 "TryDisplayRateUsWindowTask", "Update New Quests"});
}

TEST_F(QueueTest, QuestEnded) {
    // Short on purpose of its place: the scenarios and windows that follow a quest belong to the
    // queue for leaving it.
    ExpectSteps(&Application::CreateQuestEndedQueue,
                {"UpdateStoryLockedStateTask", "CheckNewDayTargetsAchievementsTask"});
}

TEST_F(QueueTest, TutorialsFinished) {
    // The reminder is scheduled after the bonus has had its chance to show, the same order as
    // after a picture.
    ExpectSteps(&Application::CreateTutorialsFinishedQueue,
                {"TryDisplayDailyBonus", "TryScheduleDailyBonusNotification"});
}

TEST_F(QueueTest, CancelConsent) {
    // Repeats the two questions from the loading queue, then takes from the prepare queue the wait
    // for the start button and the steps that bring the world back. The last step clears the
    // application's own reference to this queue, so it has to stay at the end.
    const Steps steps = {"AskGdprTask",      "AskIdfaOnStartTask", "WaitLaunchScreenTask", "Clear _launchScreen",
                         "Activate Hero AI", "Enable MapPins",     "FadeOutTask",          "Clear _cancelConsentQueue"};
    ExpectSteps(&Application::CreateCancelConsentQueue, steps);
}

} // namespace

} // namespace TansyBrook

namespace TansyBrook {
namespace {

TEST_F(ApplicationTest, OnceUnlockedFiveFingersOrTheMiddleButtonOpenOneMenuAtATime) {
    Launch();
    AcceptAndStart();
    // Counts open menus instead of looking for one, so that a second menu on top of the first is
    // noticed. The window's type depends on the generic parameter, hence the "template" before Is.
    const auto menus = [] {
        return std::ranges::count_if(Resolve<WindowManager>()->GetOpenedWindows(),
                                     [](const auto& window) { return window.template Is<CheatWindow>(); });
    };
    // All five touches are posted before any frame runs, so the game sees them together. They lie
    // side by side, at 100 to 500 across, and the two frames let the input be handled.
    const auto fiveFingers = [this](TouchPhase phase) {
        for (int finger = 1; finger <= 5; ++finger)
            Input::PostTouch(finger, phase, {100.0f * finger, 900});
        RunFrames(2);
    };
    fiveFingers(TouchPhase::Began);
    // Lifted again before the menu is unlocked, so that the next touches count as new ones.
    fiveFingers(TouchPhase::Ended);
    RunSeconds(0.5);
    EXPECT_EQ(menus(), 0); // Still locked.

    CheatWindow::SetCheatRegimeEnabled(true);
    fiveFingers(TouchPhase::Began);
    RunSeconds(0.5);
    // The fingers are still down, so touching opens the menu and lifting is not needed.
    EXPECT_EQ(menus(), 1);
    Pointer::MiddleClick({540, 960});
    RunSeconds(0.5);
    // With one menu open, the middle button must not add another.
    EXPECT_EQ(menus(), 1);
    fiveFingers(TouchPhase::Ended);
    CheatWindow::Close();
    RunSeconds(0.5);
    EXPECT_EQ(menus(), 0);
    // Closing the menu makes room again, and the middle button alone is enough to open the next
    // one.
    Pointer::MiddleClick({540, 960});
    RunSeconds(0.5);
    EXPECT_EQ(menus(), 1);
}

} // namespace
} // namespace TansyBrook
