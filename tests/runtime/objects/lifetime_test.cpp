/*
 * Runs small objects, events, containers and tasks on a test game and observes when an object
 * stops being reachable, when its memory is freed and when its coroutines end. Several tests hand
 * a Steps list to a Worker, which appends a line at each stage, so the order of the lines is the
 * result. A check placed before RunFrames, RunSeconds or Await sees the state before the next
 * frame. Errors that are logged instead of thrown are collected with TakeErrors.
 */
#include <thread>

#include "engine/scene/component.h"
#include "runtime/objects/object_heap.h"
#include "runtime/tasks/scheduler.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifetime = GameTest;
using Steps = std::vector<std::string>;

class Worker : public virtual Object {
public:
    explicit Worker(Steps* steps) : _steps(*steps) {}

    // Clears what may be the last reference to this object while its own method runs, then still
    // uses a member. That works only because the memory outlives the call.
    void DropOwner() {
        *Owner = nullptr;
        _steps.emplace_back("carried on");
    }
    Task<int> DropOwnerAndWait() {
        *Owner = nullptr;
        co_await Delay(1);
        _steps.emplace_back("resumed");
        co_return 7;
    }
    Task<> WaitForever() {
        // Declared before the wait, so it runs when the coroutine unwinds. Nothing sets the local
        // flag, so "resumed" would mean that the wait ended wrongly.
        const Finally guard([this] { _steps.emplace_back("guard"); });
        const auto local = std::make_unique<bool>(false);
        co_await WaitUntil([&] { return *local; });
        _steps.emplace_back("resumed");
    }
    void Hear(int value) { _steps.push_back(std::to_string(value)); }
    void Dispose() override { _steps.emplace_back("disposed"); }

    Ref<Worker>* Owner = nullptr;

private:
    // Refers to the test's own list, which must outlive the worker.
    Steps& _steps;
};

class Pong;
class Ping : public virtual Object {
public:
    Inject<Pong> Peer;
};
class IPong : public virtual Object {};
class Pong : public IPong, public ITickable {
public:
    void Tick() override { ++Ticks; }

    Inject<Ping> Peer;
    OptionalInject<Worker> Unbound;
    int Ticks = 0;
};

TEST_F(Lifetime, AnObjectThatDropsItsLastOwnerFinishesAndIsFreedBetweenFrames) {
    Steps steps;
    // Lets objects left over from setup be freed first, so that they don't distort the count.
    RunFrames();
    const size_t before = Runtime::Current().Heap().LiveCount();
    Ref<Worker> worker = New<Worker>(&steps);
    const Weak<Worker> observer = worker;
    worker->Owner = &worker;
    Event<> event;
    event.Subscribe(worker, &Worker::DropOwner);
    // The same handler twice: the first call drops the object, and the single step shows that the
    // second is skipped.
    event.Subscribe(worker, &Worker::DropOwner);

    event.Raise();

    EXPECT_THAT(steps, ElementsAre("carried on"));
    EXPECT_FALSE(observer);
    // The weak reference is already empty although the heap still counts the object until the next
    // frame.
    EXPECT_THROW(observer->Hear(1), NullReferenceError);
    EXPECT_EQ(Runtime::Current().Heap().LiveCount(), before + 1);
    RunFrames();
    EXPECT_EQ(Runtime::Current().Heap().LiveCount(), before);
}

TEST_F(Lifetime, ATaskKeepsItsObjectUntilItEnds) {
    Steps steps;
    Ref<Worker> worker = New<Worker>(&steps);
    const Weak<Worker> observer = worker;
    worker->Owner = &worker;

    const Task<int> task = worker->DropOwnerAndWait();
    // The one-second delay takes 60 frames here, so after 59 the task still waits and still holds
    // the worker.
    RunFrames(59);
    EXPECT_TRUE(observer);
    RunFrames(1);

    EXPECT_EQ(task.Result(), 7);
    EXPECT_FALSE(observer);
}

class SelfClosingView : public Component {
public:
    Task<std::string> CloseAndCarryOn() {
        // Throws while the coroutine is being left; the task must still deliver its text, and the
        // error goes to the log.
        const Finally guard([] { throw std::runtime_error("faulty guard"); });
        Node()->DestroyNow();
        co_await DelayFrames(3);
        // Reads a member after DestroyNow and three frames, so the task has to keep the
        // component's memory.
        co_return _parting;
    }

private:
    std::string _parting = "read after the node was freed";
};

TEST_F(Lifetime, DestroyingAnObjectDoesNotStopItsTaskAndAFailingGuardIsOnlyLogged) {
    const Weak<SelfClosingView> view = SceneObject::Create("View")->AddComponent<SelfClosingView>();
    // The body runs up to its first co_await within this call, so the node is destroyed before the
    // next line.
    const Task<std::string> task = view->CloseAndCarryOn();

    EXPECT_FALSE(view);
    EXPECT_EQ(Await(task), "read after the node was freed");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("faulty guard")));
}

TEST_F(Lifetime, AnEventWalksTheListAsItStoodWhenRaised) {
    Steps steps;
    const auto first = New<Worker>(&steps);
    const auto second = New<Worker>(&steps);
    Event<int> event;
    event.Subscribe(first, [&] {
        event.Unsubscribe(second, &Worker::Hear);
        // Removes the handler that is running, whose captures the next line still needs, so the
        // closure must survive until it returns.
        event.UnsubscribeAll(first);
        event.Subscribe(first, [&](int value) { steps.push_back("late " + std::to_string(value)); });
    });
    event.Subscribe(second, &Worker::Hear);

    event.Raise(1);
    event.Raise(2);

    // Raise(1) still reaches the second worker, unsubscribed meanwhile, but not the late handler.
    // Raise(2) finds only the late one.
    EXPECT_THAT(steps, ElementsAre("1", "late 2"));
}

TEST_F(Lifetime, ServicesMayInjectEachOther) {
    RootContainer().Bind<Ping>();
    RootContainer().Bind<Pong>().As<IPong>();

    const Ref<Ping> ping = RootContainer().Resolve<Ping>();
    // Pong is ticked once a frame although its binding names only IPong.
    RunFrames(3);

    EXPECT_EQ(ping->Peer->Peer.Get(), ping);
    EXPECT_EQ(RootContainer().Resolve<IPong>(), ping->Peer.Get());
    EXPECT_FALSE(ping->Peer->Unbound);
    EXPECT_EQ(ping->Peer->Ticks, 3);
}

TEST_F(Lifetime, AMissingServiceFailsRightAfterSetupAndNamesItself) {
    EXPECT_THAT([] { New<Ping>(); }, testing::ThrowsMessage<ResolveError>("Nothing is bound for Pong"));
    // Made without New, an object with injected members is refused outright.
    EXPECT_THROW(Ping(), std::logic_error);
}

TEST_F(Lifetime, DisposingAChildContainerEndsTheTasksOfItsObjectsBetweenFrames) {
    Steps steps;
    const Ref<Container> child = RootContainer().CreateChild();
    child->Bind<Worker>(&steps);
    const Task<bool> outside = WasCancelled(child->Resolve<Worker>()->WaitForever());

    child->Dispose();
    // Disposing has not yet touched the waiting coroutine; that happens between frames.
    EXPECT_THAT(steps, ElementsAre());
    RunFrames(3);

    // The guard uses the worker, so the coroutine unwinds before the worker is disposed.
    EXPECT_THAT(steps, ElementsAre("guard", "disposed"));
    EXPECT_TRUE(outside.Result());
    EXPECT_FALSE(child);
    EXPECT_FALSE(RootContainer().TryResolve<Worker>());
}

TEST_F(Lifetime, TearingDownResumesNothingAndSkipsGuards) {
    Steps steps;
    RootContainer().Bind<Worker>(&steps);
    // Two workers wait, but only the one owned by the container is disposed at teardown, hence a
    // single step and no guards.
    WhenAll({RootContainer().Resolve<Worker>()->WaitForever(), New<Worker>(&steps)->WaitForever()});
    // Spins until it is told to stop, so a teardown that waits for this job has to set the flag
    // first.
    RunInBackground([](const std::atomic<bool>& stop) {
        while (!stop)
            std::this_thread::yield();
    });

    Restart();

    EXPECT_THAT(steps, ElementsAre("disposed"));
    EXPECT_FALSE(RootContainer().TryResolve<Worker>());
}

// Takes the counter by value, so the coroutine shares its ownership across the waits.
Task<> ReadInTurn(std::shared_ptr<int> reads) {
    for (int read = 0; read < 3; ++read) {
        co_await RunInBackground(
            [](const std::atomic<bool>&) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
        ++*reads;
    }
}

TEST_F(Lifetime, BackgroundWorkEndingBetweenFramesIsHandedOverWithoutWaitingForOne) {
    // As the game's loop does while it waits for the next frame's time.
    const auto reads = std::make_shared<int>(0);
    ReadInTurn(reads);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Delivering a result resumes the coroutine, which counts it and starts the next read. Three
    // turns therefore finish the task without a frame, and the deadline only bounds a failing run.
    while (*reads < 3 && Game::Current().Tasks().AwaitBackgroundWork(deadline))
        Game::Current().Tasks().DeliverBackgroundWork();

    EXPECT_EQ(*reads, 3);
    EXPECT_FALSE(Game::Current().Tasks().AwaitBackgroundWork(std::chrono::steady_clock::now()));
}

Task<> FailLater(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

TEST_F(Lifetime, OnlyAFailureThatNobodyAwaitsIsLogged) {
    const CancellationSource source;
    FailLater("dropped");
    // Cancelled and awaited by nobody, yet not logged: a cancellation is not a failure.
    Delay(5, source.Token());
    source.Cancel();
    RunFrames(2);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped")));
}

TEST_F(Lifetime, AFailingCallbackDoesNotKeepACancellationFromTheOtherWaiters) {
    Steps steps;
    const auto owner = New<Worker>(&steps);
    const CancellationSource source;
    source.Token().Register({owner, [] { throw std::runtime_error("faulty callback"); }});
    const Task<> waiter = WithCancellation(Delay(100), source.Token());

    source.Cancel();

    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("faulty callback")));
}

TEST_F(Lifetime, WaitsCombineAndCancel) {
    const Task<> slow = DelayRealtime(2);
    const Task<> all = WhenAll({slow, Delay(1)});
    // WhenAny gives the index of the task that ended first: three frames beat two real seconds.
    EXPECT_EQ(Await(WhenAny({slow, DelayFrames(3)})), 1);

    const CancellationSource outer;
    // The linking sources are temporaries that are gone after this statement, so the token alone
    // must keep the chain to the outer source working.
    const CancellationToken token =
        CancellationSource::Linked({CancellationSource::Linked({outer.Token()}).Token()}).Token();
    // Cancelling gives up only this wait; the slow task goes on, and WhenAll still completes with
    // it.
    const Task<> abandoned = WithCancellation(slow, token);
    outer.Cancel();
    EXPECT_EQ(abandoned.Status(), TaskStatus::Cancelled);

    // About 1.55 seconds have passed by now: enough for Delay(1), too little for the two seconds
    // of the slow task.
    RunSeconds(1.5);
    EXPECT_FALSE(all.IsCompleted());
    Await(all);
}

} // namespace
} // namespace Engine
