#pragma once

#include <type_traits>
#include <vector>

#include "binding/property.h"
#include "core/queues/basic_tasks.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// Runs its steps one after another and publishes how far it has got. It can be run any number of times, and is itself
/// a step, so queues nest.
class InitializationQueue : public AsyncInitializationTask {
public:
    /// With `skipFrame` it waits for the next frame after every step.
    explicit InitializationQueue(bool skipFrame = false, std::string name = {});

    void Add(Ref<AsyncInitializationTask> task) { _tasks.push_back(std::move(task)); }
    /// Makes the step now, in the queue's container.
    template <class T, class... Args>
    void Add(Args&&... args) {
        Add(_container->Create<T>(std::forward<Args>(args)...));
    }
    /// `action` is a method of the owner or a lambda; if it returns a task, the queue waits for it.
    template <class Owner, class Action>
    void Add(const Owner& owner, Action action, std::string name = ActionTask::DefaultName) {
        using Result = decltype(Engine::Detail::CallHandler(Engine::Detail::OwnerPointer(owner), action));
        if constexpr (std::is_base_of_v<TaskBase, Result>)
            Add(New<AsyncActionTask>(Callback<Task<>()>(owner, action), std::move(name)));
        else
            Add(New<ActionTask>(Callback<void()>(owner, action), std::move(name)));
    }
    void AddConditional(Callback<bool()> predicate, Ref<AsyncInitializationTask> task);
    void AddConditional(Callback<bool()> predicate, Callback<void()> action);
    template <class T, class... Args>
    void AddConditional(Callback<bool()> predicate, Args&&... args) {
        AddConditional(std::move(predicate), _container->Create<T>(std::forward<Args>(args)...));
    }
    void Clear() { _tasks.clear(); }
    /// The name under which the queue logs its steps.
    const std::string& QueueName() const { return _name; }
    /// The names under which the steps are logged, in their order.
    std::vector<std::string> StepNames() const;
    /// The steps of all the game's queues that have begun and not ended, the earliest first, each with its queue and
    /// the frame it began in, as "Loading 'AskGdprTask' since frame 3": what a start that does not go on waits for.
    static std::vector<std::string> StepsUnderWay();

    /// A StopSequenceException ends the run successfully. Any other failure raises ExceptionThrownEvent and goes on to
    /// the caller, whose callback hears only the progress that weighted steps report.
    Task<> RunAsync(Any args = {}, ProgressCallback onProgressChanged = {}) override;
    /// Lets the running step finish and starts no other.
    void Stop() { _isStopped = true; }

    Event<> ExceptionThrownEvent;
    /// Around each step, with its name; a step that fails ends without StepEnded.
    Event<std::string> StepStarted;
    Event<std::string> StepEnded;
    const Ref<Property<float>> Progress = New<Property<float>>();
    const Ref<Property<std::string>> ProgressCaption = New<Property<std::string>>();
    const Ref<Property<std::string>> ProgressAdditionalCaption = New<Property<std::string>>();
    /// For views to bind to; the queue itself leaves it at 0.
    const Ref<Property<float>> CurrentTaskProgress = New<Property<float>>();
    const Ref<Property<std::string>> CurrentTaskName = New<Property<std::string>>();

private:
    /// Where one step lies in the whole run, by weight.
    struct Share {
        float Completed = 0;
        float Total = 0;

        float After(float weight) const { return Total == 0 ? 1 : (Completed + weight) / Total; }
    };

    Task<> RunSteps(Any args, ProgressCallback onProgressChanged);
    Task<> RunStep(size_t index, Any args, ProgressCallback onStepProgress);
    void ReportProgress(const Ref<AsyncInitializationTask>& task, Share share, float stepProgress,
                        const ProgressCallback& onProgressChanged);
    void LogStep(size_t index, std::string_view what) const;

    Inject<Container> _container;
    std::vector<Ref<AsyncInitializationTask>> _tasks;
    std::string _name;
    bool _skipFrame;
    bool _isStopped = false;
};

} // namespace TansyBrook
