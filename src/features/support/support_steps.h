#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ISupportService;

/// Makes the support desk while the game loads, for a player who has used it before.
class InitializeSupportServiceIfNeededTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<ISupportService> _support;
};

} // namespace TansyBrook
