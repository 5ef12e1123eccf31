/*
 * Passes actions through a locked queue that Tick empties. An empty function ends Tick's loop,
 * which is why Call drops empty actions. The lock is released before an action runs, so an action
 * may itself use Call.
 */
#include "core/thread_dispatcher.h"

namespace TansyBrook {

void MainThreadDispatcher::Call(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    if (action)
        _queue.push_back(std::move(action));
}

void MainThreadDispatcher::Tick() {
    while (const std::function<void()> action = TakeNext())
        action();
}

void MainThreadDispatcher::Dispose() {
    const std::lock_guard lock(_mutex);
    _queue.clear();
}

std::function<void()> MainThreadDispatcher::TakeNext() {
    const std::lock_guard lock(_mutex);
    if (_queue.empty())
        return nullptr;
    std::function<void()> action = std::move(_queue.front());
    _queue.pop_front();
    return action;
}

} // namespace TansyBrook
