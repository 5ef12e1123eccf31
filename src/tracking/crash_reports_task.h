#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CrashReports;
class IGameStateController;

/// The start-up step that hands the saved game's ids to the crash reports. It never fails.
class ConfigureCrashReportsTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IGameStateController> _gameState;
    Inject<CrashReports> _crashReports;
};

} // namespace TansyBrook
