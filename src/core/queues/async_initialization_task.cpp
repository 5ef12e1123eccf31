/*
 * Starts a step without handing its task to the caller, and names a step by its INamedTask name
 * or, failing that, by its class.
 */
#include "core/queues/async_initialization_task.h"

#include "core/logging/log.h"

namespace TansyBrook {

void AsyncInitializationTask::Run(Any args, ProgressCallback onProgressChanged) {
    Log::Guard([&] { RunAsync(std::move(args), std::move(onProgressChanged)); });
}

std::string GetTaskName(const AsyncInitializationTask& task) {
    const auto* named = dynamic_cast<const INamedTask*>(&task);
    return named ? named->Name() : task.ClassName();
}

} // namespace TansyBrook
