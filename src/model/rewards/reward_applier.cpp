/*
 * Wraps a change to an object in a log line that shows its text before and after.
 */
#include "model/rewards/reward_applier.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

void IRewardApplier::LogChange(const Object& subject, const std::function<void()>& change) {
    const std::string before = subject.ToString();
    // Finally runs its lambda when the scope ends, so the line is written even if `change` throws.
    const Finally log([&] { Log::TraceImportant(fmt::format("Before: {}, After: {}", before, subject.ToString())); });
    change();
}

} // namespace TansyBrook
