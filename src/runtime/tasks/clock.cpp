#include "runtime/tasks/clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

double SystemClock::MonotonicSeconds() const {
    // The boot clock keeps counting while the machine sleeps, which timers measured in hours rely on.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SystemClock::UnixSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace Engine
