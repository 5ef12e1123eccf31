#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/objects/console.h"
#include "runtime/objects/object.h"
#include "runtime/tasks/cancellation.h"

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

namespace Detail {

/// What a task, its coroutine and its waiters share.
struct TaskState : std::enable_shared_from_this<TaskState> {
    /// Records the outcome (no error is success) and resumes the waiters. Only the first call counts.
    bool Complete(std::exception_ptr error);
    void RethrowIfFailed();

    TaskStatus Status = TaskStatus::Pending;
    std::exception_ptr Error;
    bool IsObserved = false;
    std::shared_ptr<void> Result;
    std::vector<std::function<void()>> Waiters;

    // Set only while a coroutine runs the task.
    std::coroutine_handle<> Frame;
    Ref<Object> Owner;
    std::shared_ptr<TaskState> Awaited;
    std::list<std::shared_ptr<TaskState>>::iterator Registration;
};

class PromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise->Finish(); }
        void await_resume() const noexcept {}

        PromiseBase* Promise;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() { _error = std::current_exception(); }
    void WaitFor(const std::shared_ptr<TaskState>& awaited) const;

protected:
    PromiseBase();
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) : PromiseBase() {
        if constexpr (std::is_base_of_v<Object, First>)
            _state->Owner = const_cast<std::remove_const_t<First>*>(&first);
    }
    void Start(std::coroutine_handle<> frame) const;

    std::shared_ptr<TaskState> _state;

private:
    void Finish() noexcept;

    std::exception_ptr _error;
};

} // namespace Detail

/// What every Task offers, whatever its result. A default one has already succeeded.
class TaskBase {
public:
    TaskStatus Status() const { return _state ? _state->Status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    /// Calls back when the task ends, however it ends (at once if it has). A failure is still reported.
    void ContinueWith(const Callback<void()>& callback) const;

    bool await_ready() const noexcept { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().WaitFor(_state);
    }

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}
    /// The stored result, if any; throws the task's error, or a logic error while it is pending.
    const void* Outcome() const;

    std::shared_ptr<Detail::TaskState> _state;

private:
    friend struct TaskAccess;
};

/// An asynchronous operation on the main thread. A coroutine that returns one starts at once, runs to its first real
/// wait and keeps the Object whose member it is alive. The task may be dropped, copied and awaited any number of times;
/// a failure that nobody awaits is logged at the end of the frame.
template <class T = void>
class Task : public TaskBase {
public:
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : TaskBase(std::move(state)) {}
    /// Any task can be awaited as one without a result.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : TaskBase(other) {}

    /// The result of a completed task; rethrows its failure.
    T Result() const {
        [[maybe_unused]] const void* result = Outcome();
        if constexpr (std::is_default_constructible_v<T>)
            return result ? *static_cast<const T*>(result) : T();
        else if constexpr (!std::is_void_v<T>)
            return *static_cast<const T*>(result);
    }
    T await_resume() const { return Result(); }
};

/// A task that is completed by hand; copies share it. Each operation tells whether it was the one that completed it.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->Status != TaskStatus::Pending; }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return _state->Complete(nullptr);
    }
    template <class U = T>
    bool SetResult(U&& result) const {
        if (!IsCompleted())
            _state->Result = std::make_shared<T>(std::forward<U>(result));
        return _state->Complete(nullptr);
    }
    bool SetError(std::exception_ptr error) const { return _state->Complete(std::move(error)); }
    bool SetCancelled() const { return SetError(std::make_exception_ptr(OperationCancelled())); }

private:
    std::shared_ptr<Detail::TaskState> _state = std::make_shared<Detail::TaskState>();
};

template <class T>
Task<T> TaskFromResult(T result) {
    const TaskSource<T> source;
    source.SetResult(std::move(result));
    return source.GetTask();
}

// Waits. Each ends in a later frame's update, never inside the call; with a cancelled token it throws
// OperationCancelled, at once or at the next frame.
Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
/// Seconds of game time.
Task<> Delay(double seconds, CancellationToken token = {});
/// Seconds of real time.
Task<> DelayRealtime(double seconds, CancellationToken token = {});
/// Ends after this frame's layout and drawing.
Task<> EndOfFrame(CancellationToken token = {});

/// Tests the condition at once and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Ends when all have ended, with the failure of the first in the list that failed.
Task<> WhenAll(std::vector<Task<>> tasks);
/// The index of the first task to end, however it ends.
Task<int> WhenAny(std::vector<Task<>> tasks);
/// Ends like `task`, or as cancelled as soon as the token is; the task itself goes on.
Task<> WithCancellation(Task<> task, CancellationToken token);
/// Ends like `task`, but answers true instead of throwing when it was cancelled.
Task<bool> WasCancelled(Task<> task);

/// Runs `work` on another thread and ends at the start of a later frame; a stepped game waits for it before its next
/// frame. The work must touch no Object, and should return soon once `stop` is set, which happens at teardown.
Task<> RunInBackground(std::function<void(const std::atomic<bool>& stop)> work);

namespace Detail {

bool IsTearingDown();

template <class T>
class Promise : public PromiseBase {
public:
    template <class... Args>
    explicit Promise(Args&... args) : PromiseBase(args...) {}

    Task<T> get_return_object() {
        Start(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<T>(_state);
    }
    void return_value(T result) { _state->Result = std::make_shared<T>(std::move(result)); }
};

template <>
class Promise<void> : public PromiseBase {
public:
    template <class... Args>
    explicit Promise(Args&... args) : PromiseBase(args...) {}

    Task<> get_return_object() {
        Start(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<>(_state);
    }
    void return_void() {}
};

template <class T>
constexpr bool CanDangle = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class T>
constexpr bool CanDangle<const T> = CanDangle<T>;
template <class Char>
constexpr bool CanDangle<std::basic_string_view<Char>> = true;
template <class T, size_t Extent>
constexpr bool CanDangle<std::span<T, Extent>> = true;
template <class T>
constexpr bool CanDangle<std::initializer_list<T>> = true;
template <class T>
constexpr bool CanDangle<std::reference_wrapper<T>> = true;
template <class T>
constexpr bool CanDangle<std::optional<T>> = CanDangle<T>;

template <class... Parameters>
constexpr bool AreSafeParameters = (!CanDangle<Parameters> && ...);
/// A leading reference is the object of a member function, which the task retains if it is an Object.
template <class Self, class... Parameters>
constexpr bool AreSafeParameters<Self&, Parameters...> =
    std::is_base_of_v<Object, Self> && (!CanDangle<Parameters> && ...);

} // namespace Detail

/// Runs an action when its scope ends; an error in it is logged. It is skipped when the whole game is torn down.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    ~Finally() {
        if (!Detail::IsTearingDown())
            Console::Guard(_action);
    }

private:
    Action _action;
};

} // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...> {
    static_assert(Engine::Detail::AreSafeParameters<Parameters...>,
                  "A coroutine outlives its caller: take its parameters by value (no references, pointers or views), "
                  "and make it a free function or a member of an Object, not a lambda");
    using promise_type = Engine::Detail::Promise<T>;
};
