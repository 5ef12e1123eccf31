#pragma once

#include "core/queues/async_initialization_task.h"

namespace TansyBrook {

/// Steps that take turns, one for each rotation. Whose turn it is stays in the stored settings, under the group's name.
class RotationTaskGroup final : public virtual Object {
public:
    explicit RotationTaskGroup(std::string name) : _name(std::move(name)) {}

    void Rotate();
    /// Adds a member and gives its index.
    int RegisterTask() { return _numTasks++; }
    bool CanRun(int taskIndex) const;

private:
    void Setup() override;

    std::string _name;
    int _numTasks = 0;
    int _counter = 0;
};

/// Runs another step only when it has the turn in its group.
class RotationTask final : public AsyncInitializationTask {
public:
    RotationTask(Ref<AsyncInitializationTask> task, Ref<RotationTaskGroup> group)
        : _task(std::move(task)), _group(std::move(group)), _taskIndex(_group->RegisterTask()) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Ref<AsyncInitializationTask> _task;
    Ref<RotationTaskGroup> _group;
    int _taskIndex;
};

} // namespace TansyBrook
