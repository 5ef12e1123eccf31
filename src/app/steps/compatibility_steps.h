// The steps that decide whether this version may run on this device.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IWindowsService;

/// Offers an update to a version older than Common.SoftUpdateVersion.
class CheckNewVersionTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IWindowsService> _windows;
    Inject<GameDef> _gameDef;
};

/// Holds a version older than Common.CompatibleVersion at the update window; only a developer may close that.
class CheckCompatibilityTask final : public AsyncInitializationTask {
public:
    explicit CheckCompatibilityTask(bool isDev) : _isDev(isDev) {}
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IWindowsService> _windows;
    Inject<GameDef> _gameDef;
    bool _isDev;
};

/// Never ends on a device whose graphics cannot draw the pictures.
class CheckDeviceCompatibilityTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
};

} // namespace TansyBrook
