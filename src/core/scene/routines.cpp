/*
 * Ties a routine to a handle: Start passes the handle's token into the coroutine, and Stop cancels
 * through that same handle.
 */
#include "core/scene/routines.h"

namespace TansyBrook {

CoroutineManager::Handle CoroutineManager::Start(const Callback<Task<>(CancellationToken)>& routine) {
    const Handle handle;
    routine(handle.Token());
    return handle;
}

void CoroutineManager::Stop(const Handle& handle) {
    handle.Cancel();
}

Task<> Wait::ForSeconds(float delay, Callback<void()> action) {
    co_await Delay(delay);
    action();
}

} // namespace TansyBrook
