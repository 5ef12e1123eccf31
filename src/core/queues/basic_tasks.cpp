/*
 * Steps that wrap a function or other steps, so that a queue can run them all through RunAsync.
 */
#include "core/queues/basic_tasks.h"

#include "core/logging/log.h"

namespace TansyBrook {

Task<> ActionTask::RunAsync(Any, ProgressCallback) {
    _func();
    return {};
}

AsyncActionTask::AsyncActionTask(Callback<Task<>()> func, std::string name)
    : _func(std::move(func)), _name(std::move(name)) {
    if (!_func)
        throw std::invalid_argument("func must not be empty");
}

Task<> ConditionalTask::RunAsync(Any args, ProgressCallback onProgressChanged) {
    return _predicate() ? _trueTask->RunAsync(std::move(args), std::move(onProgressChanged)) : Task<>();
}

Task<> OneTimeQueue::RunAsync(Any args, ProgressCallback) {
    // Goes by index and holds its own reference, since a running step may call Add and make the
    // vector move its elements.
    for (size_t index = 0; index < _tasks.size(); ++index) {
        const Ref<AsyncInitializationTask> task = _tasks[index];
        Log::Trace("[" + GetTaskName(*task) + "] Started");
        co_await task->RunAsync(args, {});
    }
    // Reached only when no step has thrown, which is why a failed run keeps its steps.
    _tasks.clear();
}

} // namespace TansyBrook
