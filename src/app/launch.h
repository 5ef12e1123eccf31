#pragma once

#include <cstdio>

namespace TansyBrook {

/// Brings a new game to life: binds its services and begins the start-up.
void LaunchGame();
/// The same, and `--trace-start`: prints each part of the start and its time to `output` once the start button takes
/// taps, counting from `programBegun`, in seconds of StartTrace::Now(), or from now when that is 0, as for a reload. A
/// `windowOpened` that is not 0 parts the window from the engine. With no output it is LaunchGame().
void LaunchGameTracing(std::FILE* output, double programBegun, double windowOpened = 0);

} // namespace TansyBrook
