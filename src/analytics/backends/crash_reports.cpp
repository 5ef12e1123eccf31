#include "analytics/backends/crash_reports.h"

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

} // namespace TansyBrook
