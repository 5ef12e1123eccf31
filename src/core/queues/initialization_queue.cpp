/*
 * Runs a list of steps in order while publishing names, captions and weighted progress. RunAsync
 * decides how a run ends, RunSteps walks the list and adds up the weights, and RunStep surrounds
 * one step with its log lines, events and an entry in the game's list of steps under way. A step's
 * own reports come back through ReportProgress, which turns them into progress of the whole queue.
 */
#include "core/queues/initialization_queue.h"

#include <list>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// The steps of all queues that have begun and not ended, the earliest first.
struct UnderWay {
    // A list, because each running step keeps an iterator to its entry, which must stay valid
    // while nested or parallel queues add and erase theirs.
    std::list<std::string> Steps;
};

float WeightOf(const Ref<AsyncInitializationTask>& task) {
    const Ref<IProgressionTask> weighted = task.As<IProgressionTask>();
    return weighted ? weighted->Weight() : 1;
}

} // namespace

DESCRIBE(InitializationQueue) {
    PROPERTY(Progress);
    PROPERTY(ProgressCaption);
    PROPERTY(ProgressAdditionalCaption);
    PROPERTY(CurrentTaskProgress);
    PROPERTY(CurrentTaskName);
}

InitializationQueue::InitializationQueue(bool skipFrame, std::string name)
    : _name(name.empty() ? "Queue" : std::move(name)), _skipFrame(skipFrame) {}

// The wrapper is not an IProgressionTask, so the step weighs 1 here whatever its own weight, and
// its reports do not move Progress.
void InitializationQueue::AddConditional(Callback<bool()> predicate, Ref<AsyncInitializationTask> task) {
    Add(New<ConditionalTask>(std::move(predicate), std::move(task)));
}

void InitializationQueue::AddConditional(Callback<bool()> predicate, Callback<void()> action) {
    AddConditional(std::move(predicate), New<ActionTask>(std::move(action)));
}

std::vector<std::string> InitializationQueue::StepNames() const {
    std::vector<std::string> names;
    for (const Ref<AsyncInitializationTask>& task : _tasks)
        names.push_back(GetTaskName(*task));
    return names;
}

Task<> InitializationQueue::RunAsync(Any args, ProgressCallback onProgressChanged) {
    // Lets a stopped queue run again; it also means that a Stop made before the run has no effect.
    _isStopped = false;
    try {
        co_await RunSteps(std::move(args), std::move(onProgressChanged));
    } catch (const StopSequenceException& stop) {
        if (stop.InnerException)
            Log::Exception(stop.InnerException);
    } catch (...) {
        // Raised before the error goes on, so listeners hear of it ahead of the caller.
        ExceptionThrownEvent.Raise();
        throw;
    }
}

Task<> InitializationQueue::RunSteps(Any args, ProgressCallback onProgressChanged) {
    // Totalled once, before the first step: progress ends at exactly 1 only if the steps and their
    // weights do not change during the run.
    Share share;
    for (const Ref<AsyncInitializationTask>& task : _tasks)
        share.Total += WeightOf(task);

    // The size is read anew each time, so a step added by a running one still gets its turn. Stop
    // is noticed only here, between steps.
    for (size_t index = 0; index < _tasks.size() && !_isStopped; ++index) {
        const Ref<AsyncInitializationTask> task = _tasks[index];
        // Held weakly, since a step may keep its callback.
        const ProgressCallback onStepProgress(this,
                                              [this, step = Weak(task), share, onProgressChanged](float progress) {
                                                  ReportProgress(step, share, progress, onProgressChanged);
                                              });
        co_await RunStep(index, args, onStepProgress);
        // The callback above holds its own copy of share, taken before this addition, so a step's
        // reports count from where that step began.
        share.Completed += WeightOf(task);
        Progress->SetValue(share.After(0));
        if (_skipFrame)
            co_await NextFrame();
    }
    // Not reached when a step throws, so the name of the failing step then stays in
    // CurrentTaskName.
    CurrentTaskName->SetValue("");
}

Task<> InitializationQueue::RunStep(size_t index, Any args, ProgressCallback onStepProgress) {
    const Ref<AsyncInitializationTask> task = _tasks[index];
    // Cleared so that a step without captions does not show those of the step before it.
    ProgressCaption->SetValue("");
    ProgressAdditionalCaption->SetValue("");
    const double start = Time::SinceStartup();
    const std::string name = GetTaskName(*task);
    // Must come before the first LogStep, which takes the step's name from this property.
    CurrentTaskName->SetValue(name);
    std::list<std::string>& underWay = GameLocal<UnderWay>().Steps;
    const auto entry =
        underWay.insert(underWay.end(), fmt::format("{} '{}' since frame {}", _name, name, Time::Frame()));
    // A step that fails, or whose task is ended, is no longer under way either.
    const Finally ended([entry] { GameLocal<UnderWay>().Steps.erase(entry); });
    LogStep(index, "started.");
    StepStarted.Raise(name);
    co_await task->RunAsync(std::move(args), std::move(onStepProgress));
    StepEnded.Raise(name);
    // Rounded down to whole milliseconds: 0.0129 s is logged as 12 ms.
    LogStep(index, fmt::format("ended.\nElapsed time: {:.0f} ms.", std::floor((Time::SinceStartup() - start) * 1000)));
}

std::vector<std::string> InitializationQueue::StepsUnderWay() {
    const std::list<std::string>& steps = GameLocal<UnderWay>().Steps;
    return {steps.begin(), steps.end()};
}

// Captions and progress are separate abilities: a step may have either, both or neither, and one
// without IProgressionTask moves the queue only when it ends.
void InitializationQueue::ReportProgress(const Ref<AsyncInitializationTask>& task, Share share, float stepProgress,
                                         const ProgressCallback& onProgressChanged) {
    if (const auto captions = task.As<IDisplayableProgressionTask>()) {
        ProgressCaption->SetValue(captions->ProgressCaption());
        ProgressAdditionalCaption->SetValue(captions->AdditionalCaption());
    }
    if (task.Is<IProgressionTask>()) {
        // With weights 1 and 3, a report of 0.5 from the second step gives (1 + 3 * 0.5) / 4 =
        // 0.625.
        const float progress = share.After(WeightOf(task) * stepProgress);
        Progress->SetValue(progress);
        onProgressChanged(progress);
    }
}

void InitializationQueue::LogStep(size_t index, std::string_view what) const {
    Log::Trace(fmt::format("[{0}] <b>[{1}/{2}]</b> '{3}' {4}\nFrame: {5}", _name, index + 1, _tasks.size(),
                           CurrentTaskName->GetValue(), what, Time::Frame()));
}

} // namespace TansyBrook
