/*
 * Lets the rate-us data decide whether to ask at all, and if so keeps this step of the queue
 * unfinished until the window is no longer visible.
 */
#include "features/rate_us/rate_us_steps.h"

#include "core/logging/log.h"
#include "features/rate_us/rate_us_window.h"
#include "model/rate_us/rate_us_data.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> TryDisplayRateUsWindowTask::RunAsync(Any, ProgressCallback) {
    try {
        if (!_rateUs->CheckRateRequestNeeded())
            co_return;
        const Ref<RateUsWindow> window = _windows->GetScreen<RateUsWindow>();
        window->Activate();
        co_await window->WhileVisible();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
