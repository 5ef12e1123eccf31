#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IInAppService;

/// Starts the store and goes on at once: nothing waits for it.
class InitializeInAppServiceTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IInAppService> _service;
};

} // namespace TansyBrook
