/*
 * Passes the player's id and Idfa from the game state to the crash SDK, through
 * ConfigureCrashReportsTask. An id that comes before the back end is ready is not kept for later,
 * so the task has to run after that.
 */
#include "analytics/backends/crash_reports.h"

#include "core/logging/log.h"
#include "persistence/game_state_controller.h"
#include "runtime/text/text.h"
#include "standins/backend/reporting_sdks.h"

namespace TansyBrook {

void CrashReports::SetUserId(const std::string& userId) {
    if (IsInitialized() && !IsBlank(userId))
        _sdk->SetUserId(userId);
}

void CrashReports::SetIdfa(const std::string& idfa) {
    if (IsInitialized() && !IsBlank(idfa))
        _sdk->SetCustomKey("Idfa", idfa);
}

Task<> ConfigureCrashReportsTask::RunAsync(Any, ProgressCallback) {
    // One guard covers both calls, so a failure in the first also skips the second.
    Log::Guard([&] {
        _crashReports->SetUserId(_gameState->GetId());
        _crashReports->SetIdfa(_gameState->GetIdfa());
    });
    return {};
}

} // namespace TansyBrook
