/*
 * Awaits the desk's initialization, so this step ends after it; without earlier use it ends at
 * once.
 */
#include "features/support/support_steps.h"

#include "services/support/support_service.h"

namespace TansyBrook {

Task<> InitializeSupportServiceIfNeededTask::RunAsync(Any, ProgressCallback) {
    if (_support->WasUsed())
        co_await _support->InitializeAsync();
}

} // namespace TansyBrook
