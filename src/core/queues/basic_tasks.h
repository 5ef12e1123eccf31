#pragma once

#include <vector>

#include "core/queues/async_initialization_task.h"

namespace TansyBrook {

/// A step that calls a function.
class ActionTask final : public AsyncInitializationTask, public INamedTask {
public:
    static constexpr const char* DefaultName = "ActionTask";

    explicit ActionTask(Callback<void()> func, std::string name = DefaultName)
        : _func(std::move(func)), _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Callback<void()> _func;
    std::string _name;
};

/// A step that calls a function and waits for its task.
class AsyncActionTask final : public AsyncInitializationTask, public INamedTask {
public:
    explicit AsyncActionTask(Callback<Task<>()> func, std::string name = ActionTask::DefaultName);

    std::string Name() const override { return _name; }
    Task<> RunAsync(Any, ProgressCallback) override { return _func(); }

private:
    Callback<Task<>()> _func;
    std::string _name;
};

/// Runs another step if the predicate holds at the moment its turn comes.
class ConditionalTask final : public AsyncInitializationTask, public INamedTask {
public:
    ConditionalTask(Callback<bool()> predicate, Ref<AsyncInitializationTask> trueTask)
        : _predicate(std::move(predicate)), _trueTask(std::move(trueTask)) {}

    std::string Name() const override { return "Conditional [" + _trueTask->ClassName() + "]"; }
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Callback<bool()> _predicate;
    Ref<AsyncInitializationTask> _trueTask;
};

/// Runs its steps in order and then forgets them. After a failure it keeps them all.
class OneTimeQueue final : public AsyncInitializationTask {
public:
    /// A step added during a run is part of that run.
    void Add(Ref<AsyncInitializationTask> task) { _tasks.push_back(std::move(task)); }
    Task<> RunAsync(Any args = {}, ProgressCallback onProgressChanged = {}) override;

private:
    std::vector<Ref<AsyncInitializationTask>> _tasks;
};

} // namespace TansyBrook
