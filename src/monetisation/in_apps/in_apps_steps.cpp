/*
 * An initialization step that ends when Initialize returns, whatever the store answers later.
 */
#include "monetisation/in_apps/in_apps_steps.h"

#include "monetisation/in_apps/in_app_service.h"

namespace TansyBrook {

Task<> InitializeInAppServiceTask::RunAsync(Any, ProgressCallback) {
    _service->Initialize();
    co_return;
}

} // namespace TansyBrook
