#pragma once

#include <stdexcept>
#include <string>

#include "runtime/tasks/task.h"
#include "runtime/types/any.h"

namespace TansyBrook {

/// Hears a step's own progress, from 0 to 1. Calling an empty one does nothing.
using ProgressCallback = Callback<void(float)>;

/// One step of a queue (docs/queues.md).
class AsyncInitializationTask : public virtual Object {
public:
    /// `args` is whatever the queue was run with.
    virtual Task<> RunAsync(Any args, ProgressCallback onProgressChanged) = 0;
    /// Starts the step without waiting for it; a failure is logged.
    void Run(Any args = {}, ProgressCallback onProgressChanged = {});
};

/// A step that is logged and shown under a name other than its class's.
class INamedTask : public virtual Object {
public:
    virtual std::string Name() const = 0;
};

/// A step whose own progress moves its queue's while it runs.
class IProgressionTask : public virtual Object {
public:
    /// Its share of the queue's progress; any other step weighs 1.
    virtual float Weight() const = 0;
    virtual float Progress() const { return 0; }
};

/// A step with two lines of text to show; they are read whenever it reports progress.
class IDisplayableProgressionTask : public virtual Object {
public:
    virtual std::string ProgressCaption() const = 0;
    virtual std::string AdditionalCaption() const = 0;
};

/// Thrown by a step to end its queue without a failure.
class StopSequenceException : public std::runtime_error {
public:
    explicit StopSequenceException(std::exception_ptr inner = nullptr)
        : std::runtime_error("Sequence must be stopped."), InnerException(std::move(inner)) {}

    /// The reason, if there is one to log.
    std::exception_ptr InnerException;
};

/// A value that the steps of one run share and may change.
template <class T>
struct TaskArgument final : virtual Object {
    T Value{};
};

std::string GetTaskName(const AsyncInitializationTask& task);

} // namespace TansyBrook
