/*
 * Runs initialization queues step by step and checks what they publish, how they stop and which
 * steps they skip. Steps append letters to Trace, so its text gives the order in which they ran. A
 * run goes on synchronously until a step waits, which lets the tests look at the queue's state
 * between frames.
 */
#include "core/queues/initialization_queue.h"
#include "core/queues/rotation_task.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class HeavyQueueStep : public AsyncInitializationTask, public IProgressionTask, public IDisplayableProgressionTask {
public:
    explicit HeavyQueueStep(float weight) : _weight(weight) {}

    float Weight() const override { return _weight; }
    std::string ProgressCaption() const override { return "Lifting"; }
    std::string AdditionalCaption() const override { return ""; }
    // Reports the run's argument as its own progress, then waits a frame so that a test can see
    // the queue in the middle of this step.
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override {
        onProgressChanged(*args.As<float>());
        co_await NextFrame();
    }

private:
    float _weight;
};

class QueuesTest : public GameTest {
protected:
    Ref<ActionTask> Note(char letter) {
        return New<ActionTask>(Callback<void()>(Queue, [this, letter] { Trace += letter; }));
    }

    Ref<InitializationQueue> Queue = New<InitializationQueue>(false, "Loading");
    std::string Trace;
};

TEST_F(QueuesTest, PublishesWeightedProgressNamesAndCaptions) {
    bool isWanted = false;
    Queue->Add(Queue, [&] { isWanted = true; }, "Decide");
    // The condition is asked when the step's turn comes, not when it is added, so the first step
    // can still switch it on.
    Queue->AddConditional({Queue, [&] { return isWanted; }}, Note('a'));
    Queue->Add<HeavyQueueStep>(4.0f);
    Queue->AddConditional<HeavyQueueStep>({Queue, [] { return false; }}, 9.0f);
    Queue->Add(Queue, [] { return DelayFrames(3); });

    std::vector<float> heard;
    const Task<> run = Queue->RunAsync(0.5f, {Queue, [&](float progress) { heard.push_back(progress); }});
    EXPECT_EQ(Trace, "a");
    // The figure fits two finished steps of weight 1 plus half of the 4, over a total of 8: (1 + 1
    // + 2) / 8. The conditional step then counts as 1, not as its inner 9.
    EXPECT_EQ(Queue->Progress->GetValue(), 0.5f);
    EXPECT_EQ(Queue->CurrentTaskName->GetValue(), "HeavyQueueStep");
    EXPECT_EQ(Queue->ProgressCaption->GetValue(), "Lifting");
    EXPECT_THAT(TakeMessages(),
                testing::Contains(StartsWith("[Loading] <b>[2/5]</b> 'Conditional [ActionTask]' started.\nFrame: ")));

    RunFrames(2);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_EQ(Queue->ProgressCaption->GetValue(), "");
    Await(run);
    // The callback hears what a step reports; the final 1 shows in Progress alone.
    EXPECT_THAT(heard, ElementsAre(0.5f));
    EXPECT_EQ(Queue->Progress->GetValue(), 1);
    EXPECT_EQ(Queue->CurrentTaskName->GetValue(), "");
}

TEST_F(QueuesTest, StopsQuietlyButAnnouncesAFailure) {
    std::function<void()> middle;
    Queue->Add(Note('a'));
    // Calls through the reference, so assigning middle changes what the same queue does on its
    // next run.
    Queue->Add(Queue, [&] { middle(); }, "Middle");
    Queue->Add(Note('b'));
    Queue->ExceptionThrownEvent.Subscribe(Queue, [&] { Trace += '!'; });

    middle = [&] { Queue->Stop(); };
    Await(Queue->RunAsync());
    middle = [] {};
    Await(Queue->RunAsync());
    // The stopped run gives "a" and the full one "ab", so a stopped queue can be run again.
    EXPECT_EQ(std::exchange(Trace, ""), "aab");

    // This exception ends the run and its inner error is reported, but ExceptionThrownEvent stays
    // silent: the "!" in Trace comes from the plain exception below.
    middle = [] { throw StopSequenceException(std::make_exception_ptr(std::runtime_error("no space"))); };
    Await(Queue->RunAsync());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no space")));

    middle = [] { throw std::runtime_error("broken"); };
    Queue->Run();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(Trace, "aa!");
    EXPECT_EQ(Queue->CurrentTaskName->GetValue(), "Middle");
}

TEST_F(QueuesTest, OneTimeStepsRunOnceAndRotatingOnesTakeTurnsAcrossGroups) {
    const auto once = New<OneTimeQueue>();
    for (int launch = 0; launch < 4; ++launch) {
        // The group is new at each launch, so the turn is carried over by its key, "offers". One
        // of the three steps runs per launch, and after c the turn returns to a.
        const auto group = New<RotationTaskGroup>("offers");
        for (const char letter : {'a', 'b', 'c'})
            once->Add(New<RotationTask>(Note(letter), group));
        Await(once->RunAsync());
        group->Rotate();
    }
    EXPECT_EQ(Trace, "abca");
}

} // namespace
} // namespace TansyBrook
