#pragma once

#include <string>

#include "analytics/backends/backend_client.h"
#include "core/queues/async_initialization_task.h"

namespace TansyBrook {

class CrashReportsSdk;
class IGameStateController;

/// Tags crash reports with who was playing. A blank id is ignored, and so is any before the back end is ready.
class CrashReports : public BackendClient {
public:
    void SetUserId(const std::string& userId);
    void SetIdfa(const std::string& idfa);

private:
    void Setup() override { StartWhenReady(); }

    Inject<CrashReportsSdk> _sdk;
};

/// The start-up step that hands the saved game's ids to the crash reports. It never fails.
class ConfigureCrashReportsTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IGameStateController> _gameState;
    Inject<CrashReports> _crashReports;
};

} // namespace TansyBrook
