#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/tasks/task.h"

namespace Engine {

/// Keeps the suspended coroutines, the timed waits and the background work of one game.
class Scheduler {
public:
    enum class Measure { Frames, GameTime, RealTime, FrameEnd };
    using Work = std::function<void(const std::atomic<bool>& stop)>;

    void Register(const std::shared_ptr<Detail::TaskState>& task);
    /// Takes the coroutine off the task; the caller destroys it.
    std::coroutine_handle<> Unregister(Detail::TaskState& task);

    Task<> Wait(Measure measure, double due, CancellationToken token);
    void ResumeDueWaits();
    void ResumeFrameEndWaits();

    Task<> StartBackgroundWork(Work work);
    void DeliverBackgroundWork();
    /// Waits until some background work has ended that was not delivered yet, or until the time given; says whether
    /// there is such work to deliver.
    bool AwaitBackgroundWork(std::chrono::steady_clock::time_point until);
    /// Blocks until all background work has ended; the next frame delivers it.
    void FinishBackgroundWork();

    void WatchFailure(std::shared_ptr<Detail::TaskState> task);
    void ReportUnobservedFailures();

    /// Ends the tasks of the objects that one container made: their guards run and their waiters see a cancellation.
    void EndTasksOfScope(uint32_t scope);
    void EndEverything();

private:
    using TaskList = std::vector<std::shared_ptr<Detail::TaskState>>;
    struct TimedWait {
        Measure By;
        double Due;
        int64_t StartFrame;
        CancellationToken Token;
        TaskSource<> Source;
    };
    struct Job {
        Work Run;
        std::thread Thread;
        std::atomic<bool> IsDone = false;
        std::exception_ptr Error;
        TaskSource<> Source;
    };

    static bool IsDue(const TimedWait& wait);
    static void Resume(const TimedWait& wait);
    void End(const TaskList& tasks);

    std::list<std::shared_ptr<Detail::TaskState>> _running;
    std::vector<TimedWait> _waits;
    std::vector<TimedWait> _frameEndWaits;
    std::list<Job> _jobs;
    std::atomic<bool> _stopJobs = false;
    /// How many jobs have ended, counted by their threads, and how many of those the last delivery saw.
    uint64_t _jobsEnded = 0;
    uint64_t _jobsDelivered = 0;
    std::mutex _jobsEndedMutex;
    std::condition_variable _jobEnded;
    TaskList _failed;
};

} // namespace Engine
