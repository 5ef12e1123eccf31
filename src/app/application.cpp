/*
 * Starts the game and keeps the queues of steps that later game events run. Initialize is the
 * spine: it restores the language, shows the launch screen, ties that screen to the progress of
 * the loading queue, builds the event queues and then awaits loading and preparation. Many
 * services are injected lazily, so the order of first use here also decides when they are made. A
 * stored flag, set at start and cleared on quitting or on a requested restart, tells the next run
 * how this one ended.
 */
#include "app/application.h"

#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "app/start_trace.h"
#include "app/steps/content_steps.h"
#include "app/steps/sync_time_task.h"
#include "cheats/cheat_window.h"
#include "cheats/debug_overlay.h"
#include "core/application_state.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "core/queues/rotation_task.h"
#include "core/time/time_scale_pause.h"
#include "engine/game.h"
#include "engine/host/screen.h"
#include "engine/host/stored_settings.h"
#include "engine/input/input.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "launch/launch_screen.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "notices/paused_notice.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/world/world_view.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "services/sessions/session_watcher.h"
#include "ui/hud/hud.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_background.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// 1 while the game runs, so a start that finds 1 follows a run that never quit.
constexpr std::string_view AppWasStartedKey = "AppWasStarted";
constexpr int CheatsGestureTouches = 5;

} // namespace

DESCRIBE(Application, Component) {}

// The task from Initialize is not awaited, so creation does not wait for the loading to finish.
void Application::OnCreate() {
    Initialize();
    // After the services, so that what they report on quitting still reaches analytics.
    Game::Current().Quitting.Subscribe(this, &Application::OnQuit);
}

void Application::OnQuit() {
    Log::Guard([this] { _analytics->Dispose(); });
    StoredSettings::Current().SetInt(AppWasStartedKey, 0);
}

void Application::OnDestroy() {
    if (Game::Current().IsRestartRequested()) // A game that reloads itself has not crashed.
        StoredSettings::Current().SetInt(AppWasStartedKey, 0);
}

/// Once the testers' mode is unlocked, five fingers or the middle button open its menu, unless the one opened so is
/// still there.
void Application::Update() {
    if (!CheatWindow::CheatRegimeEnabled())
        return;
    // The count must be exactly five; six touches do not open the menu.
    if (Input::TouchCount() != CheatsGestureTouches && !Input::IsMiddleButtonPressed())
        return;
    // The gesture lasts for many frames and Update sees it in each, so without this check held
    // fingers would ask for the window again and again.
    if (_gestureCheatWindow && !_gestureCheatWindow->IsDestroyed())
        return;
    if (CheatWindow::UIHidden()) {
        // The interface is what the tester needs back first, as the cheat button gives it.
        CheatButtonComponent::OpenMenuOrShowInterface(*_container);
        return;
    }
    const Ref<CheatWindow> window = _windows->GetScreen<CheatWindow>();
    _gestureCheatWindow = window;
    window->Activate();
}

Task<> Application::Initialize() {
    // Time is synchronised alongside the start instead of holding it up. The session watcher is
    // activated as a continuation, once the synchronisation is over, and the task is kept in a
    // field.
    _timeSync = _container->Create<SyncTimeTask>(Game::Current().Config("HoursOffset", 0).AsInt())->RunAsync({}, {});
    _timeSync.ContinueWith({_sessionWatcher.Get(), &ISessionWatcher::Activate});
    Screen::SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
    ReportStart();
    _timeScalePause->Initialize();
    _pausedNotice->Initialize();
    ConfigureGraphics();
    TracePart("Application begun");
    // After this await the method does not suspend again until it runs the initialization queue,
    // so the screen, the subscriptions and the event queues are all in place before the first
    // loading step.
    co_await RestoreLanguage();
    TracePart("RestoreLanguageTask");
    RegisterWindowResolvers();
    HUD::Initialize(_worldView->Camera()->Camera());
    TracePart("World and HUD");
    ShowLaunchScreen();
    ReadAheadLoading();
    TracePart("Launch screen made");
    SubscribeToGameEvents();
    New<RotationTaskGroup>("subscriptionEventRotationGroup")->Rotate();

    const Queue loading = CreateLoadingQueue();
    // This needs the launch screen made above, which is the subscriber, and must precede the run,
    // or the first changes of progress would be missed.
    FollowLoading(loading);
    const Queue initialization = NewQueue("Initialization");
    // Loading is added before preparation, as one outer queue, so that a single await covers both.
    initialization->Add(loading);
    initialization->Add(CreatePrepareQueue());
    _playCore = CreatePlayCoreQueue();
    _startCore = CreateStartCoreQueue();
    _endCore = CreateEndCoreQueue();
    _quitCore = CreateQuitCoreQueue();
    _quitQuest = CreateQuitQuestQueue();
    _questEnded = CreateQuestEndedQueue();
    _tutorialsFinished = CreateTutorialsFinishedQueue();
    TracePart("Queues made");
    if (_startTrace)
        _startTrace->Follow(loading, _launchScreen);

    co_await initialization->RunAsync();
    // The steps that wanted these files have run by now, so the handles that kept them loaded are
    // let go.
    _textsReadAhead.clear();
    _bankAtlasReadAhead = {};
    ApplicationState::MarkInitComplete();
}

void Application::ReportStart() {
    Raise(GlobalEventType::ApplicationStarted);
    StoredSettings& settings = StoredSettings::Current();
    // The old value has to be read before 1 is written below; the other way round every start
    // would look like one after a crash.
    Log::TraceImportant(settings.GetInt(AppWasStartedKey) == 1 ? "App started (after crash or sleep)" : "App started");
    settings.SetInt(AppWasStartedKey, 1);
}

void Application::TracePart(std::string name) {
    // Without the optional trace this does nothing, so callers need no check of their own.
    if (_startTrace)
        _startTrace->EndPart(std::move(name));
}

void Application::ConfigureGraphics() {
    Game::Current().SetTargetFrameRate(60);
    Shader::EnableKeyword("STATIC_REFLECTIONS");
}

Task<> Application::RestoreLanguage() {
    try {
        co_await _container->Create<RestoreLanguageTask>()->RunAsync({}, {});
    } catch (const std::exception& error) {
        // A failure here is logged and swallowed, so the game still starts, though its language
        // was not restored. Exceptions not derived from std::exception would pass through.
        Log::Exception(error);
        Log::Error("Failed to restore language", LogMessageImportance::Low);
    }
}

void Application::RegisterWindowResolvers() {
    const Ref<WindowManager> windows = _windowManager;
    windows->AddResolver(_mainScreenVisibility.Get());
    windows->AddResolver(_history.Get());
    windows->AddResolver(_windowBackground.Get());
    windows->AddResolver(_windowVisibility.Get());
}

void Application::ShowLaunchScreen() {
    _launchScreen = _windows->GetScreenSync<LaunchScreen>();
    _launchScreen->Activate();
    // The first frames draw the screen's backdrop and the atlas pages of its sprites, the start button's group among
    // them, which workers decode meanwhile, while the loading's first steps run.
    if (const SceneObject* screen = _launchScreen->Node().Get())
        for (const Ref<Image>& image : screen->GetComponentsInChildren<Image>(true))
            if (const Ref<Sprite>& sprite = image->ShownSprite(); sprite && sprite->GetTexture())
                sprite->GetTexture()->Prefetch();
}

void Application::FollowLoading(const Queue& loading) {
    // Ties one observable property of the queue to one setter of the launch screen, given as a
    // pointer to member. The handler holds the property weakly because the property's own event
    // stores the handler; a strong reference would be a cycle that keeps both alive.
    const auto follow = [this](const auto& property, auto show) {
        property->OnChange.Subscribe(
            _launchScreen, [this, source = Weak(property), show] { (*_launchScreen.*show)(source->GetValue()); });
    };
    follow(loading->Progress, &LaunchScreen::SetProgress);
    follow(loading->CurrentTaskProgress, &LaunchScreen::SetStepProgress);
    follow(loading->ProgressCaption, &LaunchScreen::SetProgressBarCaption);
    follow(loading->ProgressAdditionalCaption, &LaunchScreen::SetProgressBarAdditionalCaption);
    follow(loading->CurrentTaskName, &LaunchScreen::SetStepName);
    // The subscriber is the application here, not the launch screen, as these reports go to
    // analytics and do not concern the screen.
    loading->CurrentTaskName->OnChange.Subscribe(
        this, [this, name = Weak(loading->CurrentTaskName)] { ReportLoadingStep(name->GetValue()); });
    loading->ExceptionThrownEvent.Subscribe(_launchScreen, [this] {
        _launchScreen->SetLoadingFailed();
        _launchScreen->SetInternalProgressStateVisible(true, true);
    });
}

void Application::ReportLoadingStep(const std::string& name) {
    // A blank name sends nothing and uses up no index. The index starts at -1 and is raised before
    // sending, so the names "A", "" and "B" are reported as A with 0 and B with 1.
    if (!IsBlank(name))
        _analytics->SendEvent<InitializationDetailEvent>(++_currentTaskIndex, name);
}

void Application::Raise(std::string_view globalEvent) const {
    _globalEvents->RaiseEvent(globalEvent);
}

} // namespace TansyBrook
