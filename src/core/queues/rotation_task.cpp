/*
 * Lets one step of a group run per rotation, by a counter that is read from the stored settings in
 * Setup and written back at each Rotate.
 */
#include "core/queues/rotation_task.h"

#include "engine/host/stored_settings.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

void RotationTaskGroup::Setup() {
    _counter = StoredSettings::Current().GetInt(_name);
}

void RotationTaskGroup::Rotate() {
    StoredSettings::Current().SetInt(_name, ++_counter);
}

// With three members and a counter of 4 the remainder is 1, so the second one registered runs.
bool RotationTaskGroup::CanRun(int taskIndex) const {
    return taskIndex == CheckedRemainder(_counter, _numTasks);
}

Task<> RotationTask::RunAsync(Any args, ProgressCallback) {
    return _group->CanRun(_taskIndex) ? _task->RunAsync(std::move(args), {}) : Task<>();
}

} // namespace TansyBrook
