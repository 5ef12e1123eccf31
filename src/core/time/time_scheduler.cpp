/*
 * Holds a cancellation source for each pending id, while a coroutine waits with its token and then
 * calls the task.
 */
#include "core/time/time_scheduler.h"

namespace TansyBrook {

void CoroutineTimeScheduler::AddTask(const std::string& id, int delay, Callback<void()> task) {
    const auto [entry, isNew] = _pending.try_emplace(id);
    if (!isNew)
        throw std::invalid_argument("The task \"" + id + "\" is already scheduled");
    Fire(id, delay, std::move(task), entry->second.Token());
}

bool CoroutineTimeScheduler::RemoveTask(const std::string& id) {
    const auto entry = _pending.extract(id);
    if (entry)
        entry.mapped().Cancel();
    return !entry.empty();
}

// Takes its parameters by value, as it outlives the references given to AddTask.
Task<> CoroutineTimeScheduler::Fire(std::string id, int delay, Callback<void()> task, CancellationToken token) {
    co_await DelayRealtime(delay, token);
    // Erased before the call, so the task may schedule its own id again.
    _pending.erase(id);
    task();
}

} // namespace TansyBrook
