/*
 * Sets both ids inside one guarded lambda, so an exception from the first call leaves the second
 * id unset.
 */
#include "tracking/crash_reports_task.h"

#include "analytics/backends/crash_reports.h"
#include "core/logging/log.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

Task<> ConfigureCrashReportsTask::RunAsync(Any, ProgressCallback) {
    Log::Guard([&] {
        _crashReports->SetUserId(_gameState->GetId());
        _crashReports->SetIdfa(_gameState->GetIdfa());
    });
    return {};
}

} // namespace TansyBrook
