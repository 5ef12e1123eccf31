/*
 * Leads the player from the launch screen to the main screen. The first step waits until the
 * launch screen is no longer active and then reports to the funnel; the second takes the main
 * screen that the window manager has, or else asks the windows service for one.
 */
#include "app/steps/screen_steps.h"

#include "app/steps/launch_funnel.h"
#include "engine/scene/scene_object.h"
#include "launch/launch_screen.h"
#include "main_screen/main_screen.h"
#include "main_screen/visibility/visibility_listener.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> WaitLaunchScreenTask::RunAsync(Any args, ProgressCallback) {
    if (const Ref<LaunchScreen> given = args.As<Ref<LaunchScreen>>().value_or(nullptr))
        _launchScreen = given;
    // Holds the screen strongly through the wait, as the member is only a weak reference.
    const Ref<LaunchScreen> screen = _launchScreen;
    if (!screen)
        throw StopSequenceException();
    screen->SetProgress(1);
    co_await screen->WhileActive();
    if (!screen->Node() && !screen->IsDestroyed())
        throw StopSequenceException();

    using namespace FunnelShortcuts;
    SendLaunchFunnel(*_funnel, {Onboarding::ButtonPlaygamePress});
    _funnel->SendOnboarding({}, OnboardingTimer::HelloImHeroineDialogue, FtueNewMeta::HelloImHeroineDialogue_2);
}

Task<> ShowMainScreenTask::RunAsync(Any, ProgressCallback) {
    Ref<MainScreen> screen = _windowManager->GetWindow<MainScreen>();
    if (!screen)
        screen = _windows->GetScreen<MainScreen>();
    // The listener is given the screen before it is activated, so that it already knows it by
    // then.
    _mainScreenListener->SetMainScreen(screen);
    screen->Activate();
    co_return;
}

} // namespace TansyBrook
