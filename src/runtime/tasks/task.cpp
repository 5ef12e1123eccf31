/*
 * Ties coroutines to tasks through a shared TaskState. Starting a coroutine registers its frame
 * with the scheduler, awaiting adds a waiter that resumes the frame, and finishing destroys the
 * frame and then calls Complete. Complete fixes the outcome and runs the waiters inside the call,
 * so code that completes a task must expect other coroutines to run before it returns. The waits
 * and combinators below are built from these steps and need a current Runtime.
 */
#include "runtime/tasks/task.h"

#include "runtime/objects/runtime.h"
#include "runtime/tasks/scheduler.h"
#include "runtime/tasks/time.h"

namespace Engine {

// Lets the functions below follow a task without awaiting it, so its error is neither thrown nor
// marked as observed. A default task has no state but counts as completed, so the null state is
// not touched.
struct TaskAccess {
    static void WhenEnded(const TaskBase& task, std::function<void()> action) {
        if (task.IsCompleted())
            action();
        else
            task._state->Waiters.push_back(std::move(action));
    }
};

namespace {

Scheduler& Tasks() {
    return Runtime::Current().Tasks();
}

// An exception_ptr shows its type only when rethrown. Exceptions derived from OperationCancelled
// count as cancelled too.
TaskStatus StatusOf(const std::exception_ptr& error) {
    if (!error)
        return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Failed;
    }
}

/// Lives to turn a token's cancellation into the end of a task.
class CancellationWatch : public virtual Object {
public:
    explicit CancellationWatch(const CancellationToken& token) {
        token.Register({this, [this] { Cancelled.SetCancelled(); }});
    }

    TaskSource<> Cancelled;
};

} // namespace

namespace Detail {

bool IsTearingDown() {
    const Runtime* runtime = Runtime::TryCurrent();
    return runtime && runtime->IsTearingDown();
}

bool TaskState::Complete(std::exception_ptr error) {
    if (Status != TaskStatus::Pending)
        return false;
    // A waiter may drop the last other reference to this state, so it holds itself until the end.
    const std::shared_ptr<TaskState> self = shared_from_this();
    Error = std::move(error);
    Status = StatusOf(Error);
    const auto waiters = std::exchange(Waiters, {});
    // During teardown the waiters are dropped unrun, so no coroutine resumes into a game that is
    // being taken apart.
    if (IsTearingDown())
        return true;
    // Every failure is watched, even one about to be observed by a waiter below; IsObserved is
    // looked at when the failures are reported. Cancellations are not watched.
    if (Status == TaskStatus::Failed)
        Tasks().WatchFailure(self);
    for (const auto& waiter : waiters)
        Console::Guard(waiter);
    return true;
}

void TaskState::RethrowIfFailed() {
    IsObserved = true;
    if (Error)
        std::rethrow_exception(Error);
}

PromiseBase::PromiseBase() : _state(std::make_shared<TaskState>()) {}

void PromiseBase::Start(std::coroutine_handle<> frame) const {
    // Called from get_return_object, before the body starts, so even a coroutine that never
    // suspends is registered by the time Finish unregisters it.
    _state->Frame = frame;
    Tasks().Register(_state);
}

void PromiseBase::WaitFor(const std::shared_ptr<TaskState>& awaited) const {
    _state->Awaited = awaited;
    // The waiter holds the state and not the frame, which the scheduler may have destroyed by
    // then. Awaited is cleared before the resume, because the coroutine may await again and set it
    // anew.
    awaited->Waiters.emplace_back([waiter = _state] {
        waiter->Awaited.reset();
        if (waiter->Frame)
            waiter->Frame.resume();
    });
}

// The end of a coroutine cannot throw. Only running out of memory, or a task ending outside a game, could; and then
// ending the process is right.
// NOLINTNEXTLINE(bugprone-exception-escape)
void PromiseBase::Finish() noexcept {
    // This promise dies with the frame, which goes before the waiters resume.
    const std::shared_ptr<TaskState> state = _state;
    // The error is moved out because it lives in the frame. The owner is moved out so that it
    // outlives the frame, whose locals may refer to it, and the waiters.
    std::exception_ptr error = std::move(_error);
    const Ref<Object> owner = std::move(state->Owner);
    // A coroutine counts as suspended inside await_suspend, so its frame may be destroyed here. No
    // member may be used after this line.
    Tasks().Unregister(*state).destroy();
    state->Complete(std::move(error));
}

} // namespace Detail

void TaskBase::ContinueWith(const Callback<void()>& callback) const {
    TaskAccess::WhenEnded(*this, callback);
}

const void* TaskBase::Outcome() const {
    // A default task has no result object, so Task::Result falls back to T() where T has a
    // default.
    if (!_state)
        return nullptr;
    if (!IsCompleted())
        throw std::logic_error("The task has not ended yet");
    _state->RethrowIfFailed();
    return _state->Result.get();
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    return Tasks().Wait(Scheduler::Measure::Frames, static_cast<double>(Time::Frame() + frames), std::move(token));
}

Task<> Delay(double seconds, CancellationToken token) {
    return Tasks().Wait(Scheduler::Measure::GameTime, Time::Now() + seconds, std::move(token));
}

Task<> DelayRealtime(double seconds, CancellationToken token) {
    return Tasks().Wait(Scheduler::Measure::RealTime, Time::UnscaledNow() + seconds, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    // The due value is not used: ResumeFrameEndWaits ends all its waits without testing them.
    return Tasks().Wait(Scheduler::Measure::FrameEnd, 0, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // Thrown inside the coroutine, so the caller gets a cancelled task and not an exception, even
    // if the condition already holds.
    token.ThrowIfCancelled();
    while (!condition())
        co_await NextFrame(token);
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        // Awaiting the task itself would throw before the others have ended.
        const TaskSource<> ended;
        TaskAccess::WhenEnded(task, [ended] { ended.SetResult(); });
        co_await ended.GetTask();
    }
    // All have ended by now. For {succeeded, failed A, failed B} this throws A; B stays unobserved
    // and is logged unless someone else awaits it.
    for (const Task<>& task : tasks)
        task.Result();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    // This function is not a coroutine, so the exception goes straight to the caller.
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    const TaskSource<int> first;
    // Tasks that have already ended answer during the loop, so the lowest index wins: {pending,
    // ended, ended} gives 1. Later calls to SetResult change nothing.
    for (size_t index = 0; index < tasks.size(); ++index)
        TaskAccess::WhenEnded(tasks[index], [first, index] { first.SetResult(static_cast<int>(index)); });
    return first.GetTask();
}

Task<> WithCancellation(Task<> task, CancellationToken token) {
    const auto watch = New<CancellationWatch>(token);
    const std::vector tasks{task, watch->Cancelled.GetTask()};
    // Index 0 is the task and 1 the token, so a task that has already ended wins over a cancelled
    // token. At index 1, Result throws OperationCancelled.
    tasks[co_await WhenAny(tasks)].Result();
}

Task<bool> WasCancelled(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCancelled&) {
        // Other exceptions are not caught and become the failure of this task.
        co_return true;
    }
    co_return false;
}

Task<> RunInBackground(std::function<void(const std::atomic<bool>& stop)> work) {
    return Tasks().StartBackgroundWork(std::move(work));
}

} // namespace Engine
