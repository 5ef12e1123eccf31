// The steps between the launch screen and the game.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IFunnelAnalyticsService;
class IMainScreenElementVisibilityListener;
class IWindowsService;
class LaunchScreen;
class WindowManager;

/// Offers the start button and waits for its press. Run with a launch screen as its argument, it keeps to that one.
/// A screen that is taken away without being closed stops the queue.
class WaitLaunchScreenTask final : public AsyncInitializationTask {
public:
    explicit WaitLaunchScreenTask(Weak<LaunchScreen> launchScreen) : _launchScreen(std::move(launchScreen)) {}
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IFunnelAnalyticsService> _funnel;
    Weak<LaunchScreen> _launchScreen;
};

class ShowMainScreenTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<WindowManager> _windowManager;
    Inject<IWindowsService> _windows;
    Inject<IMainScreenElementVisibilityListener> _mainScreenListener;
};

} // namespace TansyBrook
