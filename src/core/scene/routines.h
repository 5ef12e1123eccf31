#pragma once

#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Frame routines that can be stopped. A routine is a coroutine that passes its token on to each of its waits.
///
///     _blink = CoroutineManager::Start({this, &Lamp::Blink});     // Task<> Blink(CancellationToken stop)
///     CoroutineManager::Stop(_blink);
namespace CoroutineManager {

using Handle = CancellationSource;

/// The first step runs inside the call. A failure ends the routine and is logged.
Handle Start(const Callback<Task<>(CancellationToken)>& routine);
void Stop(const Handle& handle);

} // namespace CoroutineManager

namespace Wait {

/// Calls back after seconds of game time, never inside the call, unless the action's owner is gone by then.
Task<> ForSeconds(float delay, Callback<void()> action);

} // namespace Wait
} // namespace TansyBrook
