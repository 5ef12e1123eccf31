#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;
class RateUsData;

/// Asks for a rating when the definitions say so, and waits for the answer. A failure is logged, and the queue goes on.
class TryDisplayRateUsWindowTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<RateUsData> _rateUs;
    Inject<IWindowsService> _windows;
};

} // namespace TansyBrook
