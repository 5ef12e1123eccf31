/*
 * Passes on the times stored in the current Runtime, so each call needs a running game. Only
 * SinceStartup reads the clock itself, so its value can move on within a frame.
 */
#include "runtime/tasks/time.h"

#include <algorithm>

#include "runtime/objects/runtime.h"

namespace Engine::Time {

int64_t Frame() {
    return Runtime::Current().Times().Frame;
}

double Now() {
    return Runtime::Current().Times().Now;
}

float Delta() {
    return Runtime::Current().Times().Delta;
}

double UnscaledNow() {
    return Runtime::Current().Times().UnscaledNow;
}

float UnscaledDelta() {
    return Runtime::Current().Times().UnscaledDelta;
}

double SinceStartup() {
    return DeviceClock().MonotonicSeconds() - Runtime::Current().Times().StartedAt;
}

float Scale() {
    return Runtime::Current().Times().Scale;
}

void SetScale(float scale) {
    // A negative scale is stored as zero: -0.5 becomes 0.
    Runtime::Current().Times().Scale = std::max(scale, 0.0f);
}

const Clock& DeviceClock() {
    return *Runtime::Current().Options().DeviceClock;
}

} // namespace Engine::Time
