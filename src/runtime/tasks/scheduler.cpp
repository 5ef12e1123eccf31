/*
 * Keeps suspended coroutines, timed waits and background jobs in lists, and completes their tasks
 * when the matching pass is called. Completing a task resumes its waiters on the spot, and these
 * may add new waits or jobs, so each pass takes its entries out of the member list first. A job's
 * thread never completes a task: it records its end in the Job and a counter, and
 * DeliverBackgroundWork does the rest.
 */
#include "runtime/tasks/scheduler.h"

#include <algorithm>
#include <iterator>

#include "runtime/tasks/time.h"

namespace Engine {
namespace {

/// Sixty frames of 1/60 s add up to a hair under a second.
constexpr double TimeTolerance = 1e-6;

} // namespace

void Scheduler::Register(const std::shared_ptr<Detail::TaskState>& task) {
    // The stored iterator lets Unregister erase without a search; list iterators stay valid while
    // other tasks come and go.
    task->Registration = _running.insert(_running.end(), task);
}

std::coroutine_handle<> Scheduler::Unregister(Detail::TaskState& task) {
    // With Frame cleared, a waiter that still fires for this task resumes nothing. The erase below
    // drops the list's reference, so the caller must hold its own.
    const std::coroutine_handle<> frame = std::exchange(task.Frame, nullptr);
    _running.erase(task.Registration);
    return frame;
}

Task<> Scheduler::Wait(Measure measure, double due, CancellationToken token) {
    const TaskSource<> source;
    if (token.IsCancelled())
        source.SetCancelled();
    else
        (measure == Measure::FrameEnd ? _frameEndWaits : _waits)
            .push_back({measure, due, Time::Frame(), std::move(token), source});
    return source.GetTask();
}

bool Scheduler::IsDue(const TimedWait& wait) {
    // A wait never ends in the frame that made it, even with a zero delay or a cancelled token, so
    // a loop over Delay(0) runs once a frame.
    if (wait.StartFrame == Time::Frame())
        return false;
    const double now = wait.By == Measure::GameTime   ? Time::Now()
                       : wait.By == Measure::RealTime ? Time::UnscaledNow()
                                                      : static_cast<double>(Time::Frame());
    // DelayFrames(2) called in frame 10 is due at 12: frame 11 gives 11.000001, which is too
    // early, and frame 12 ends it.
    return now + TimeTolerance >= wait.Due || wait.Token.IsCancelled();
}

void Scheduler::Resume(const TimedWait& wait) {
    if (wait.Token.IsCancelled())
        wait.Source.SetCancelled();
    else
        wait.Source.SetResult();
}

void Scheduler::ResumeDueWaits() {
    std::vector<TimedWait> due;
    // The split is finished before anything resumes, because a resumed coroutine may append to
    // _waits. Both lists keep the order in which the waits were made.
    for (TimedWait& wait : std::exchange(_waits, {}))
        (IsDue(wait) ? due : _waits).push_back(std::move(wait));
    std::ranges::for_each(due, Resume);
}

void Scheduler::ResumeFrameEndWaits() {
    std::ranges::for_each(std::exchange(_frameEndWaits, {}), Resume);
}

Task<> Scheduler::StartBackgroundWork(Work work) {
    // The thread keeps a reference to its Job, so the jobs live in a list, where they never move.
    Job& job = _jobs.emplace_back();
    job.Run = std::move(work);
    job.Thread = std::thread([this, &job] {
        try {
            job.Run(_stopJobs);
        } catch (...) {
            job.Error = std::current_exception();
        }
        // Set before the count goes up, so a delivery that has counted this job also finds it
        // done. In the other order it could be counted but left behind, and AwaitBackgroundWork
        // would not wake for it.
        job.IsDone = true;
        {
            // The lock keeps the increment from falling between a waiter's test of the counts and
            // its sleep, where the notification would be lost.
            const std::lock_guard lock(_jobsEndedMutex);
            ++_jobsEnded;
        }
        _jobEnded.notify_one();
    });
    return job.Source.GetTask();
}

void Scheduler::DeliverBackgroundWork() {
    {
        // Counted first: a job that ends while this looks is delivered now or by the next delivery.
        const std::lock_guard lock(_jobsEndedMutex);
        _jobsDelivered = _jobsEnded;
    }
    std::list<Job> done;
    for (auto job = _jobs.begin(); job != _jobs.end();) {
        // The loop steps on before the splice, which moves the node into the other list.
        const auto candidate = job++;
        if (candidate->IsDone)
            done.splice(done.end(), _jobs, candidate);
    }
    for (Job& job : done) {
        if (job.Thread.joinable())
            job.Thread.join();
        // A null error completes the task as succeeded.
        job.Source.SetError(job.Error);
    }
}

bool Scheduler::AwaitBackgroundWork(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(_jobsEndedMutex);
    return _jobEnded.wait_until(lock, until, [this] { return _jobsEnded != _jobsDelivered; });
}

void Scheduler::FinishBackgroundWork() {
    for (Job& job : _jobs) {
        // A job joined here stays in the list for delivery, which is why DeliverBackgroundWork
        // tests joinable() too.
        if (job.Thread.joinable())
            job.Thread.join();
    }
}

void Scheduler::WatchFailure(std::shared_ptr<Detail::TaskState> task) {
    _failed.push_back(std::move(task));
}

void Scheduler::ReportUnobservedFailures() {
    for (const auto& task : std::exchange(_failed, {})) {
        // Tested only now, so a failure that was awaited after it happened but before this pass is
        // not logged.
        if (!task->IsObserved)
            Console::Exception(task->Error);
    }
}

void Scheduler::EndTasksOfScope(uint32_t scope) {
    TaskList tasks;
    std::ranges::copy_if(_running, std::back_inserter(tasks), [&](const auto& task) {
        return task->Owner.Identity() && Detail::Lifetime::ScopeOf(*task->Owner.Identity()) == scope;
    });
    // A free coroutine that only one of these awaits, such as a WaitUntil, may refer to that one's locals.
    for (size_t index = 0; index < tasks.size(); ++index) {
        // The list grows while it is walked, so a chain of such coroutines is followed to its end.
        // A plain wait has no Frame and stops it.
        const auto awaited = tasks[index]->Awaited;
        if (awaited && awaited->Frame && !awaited->Owner.Identity() && awaited->Waiters.size() == 1)
            tasks.push_back(awaited);
    }
    End(tasks);
}

void Scheduler::EndEverything() {
    _stopJobs = true;
    // Destroying a frame runs the destructors of its locals, which may start further coroutines,
    // hence the loop.
    while (!_running.empty())
        End({_running.begin(), _running.end()});
    FinishBackgroundWork();
    _jobs.clear();
    _waits.clear();
    _frameEndWaits.clear();
    _failed.clear();
}

void Scheduler::End(const TaskList& tasks) {
    // All are taken off first, so that no guard or waiter can resume one of them.
    std::vector<std::coroutine_handle<>> frames;
    frames.reserve(tasks.size());
    for (const auto& task : tasks)
        frames.push_back(Unregister(*task));
    // Backwards, so that a coroutine added by EndTasksOfScope goes before the one whose locals it
    // may use: for {A, W}, where A awaits W, W is destroyed first.
    std::for_each(frames.rbegin(), frames.rend(), [](std::coroutine_handle<> frame) { frame.destroy(); });
    for (const auto& task : tasks) {
        task->Awaited.reset();
        task->Owner = nullptr;
        // Runs after every frame is gone. Waiters outside the list resume here and see the
        // cancellation, while those inside it have no Frame left.
        task->Complete(std::make_exception_ptr(OperationCancelled()));
    }
}

} // namespace Engine
