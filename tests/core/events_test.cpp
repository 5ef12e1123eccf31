/*
 * Checks that events, application signals and calls queued from another thread carry on when one
 * callback fails. Callbacks leave traces in strings or a vector, and TakeErrors shows how many
 * failures were reported. Raises reach their subscribers at once, whereas queued calls wait for
 * RunFrames.
 */
#include <thread>

#include "core/events/application_events.h"
#include "core/events/global_events.h"
#include "core/thread_dispatcher.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

struct GlobalEventObserver : virtual Object {
    void Note(const Ref<GlobalEventData>& data) { Seen.push_back(data->ToString()); }

    std::vector<std::string> Seen;
};

using CoreEventsTest = ServicesTest;

TEST_F(CoreEventsTest, AnObserverThatThrowsOrUnsubscribesDoesNotStopTheRaise) {
    const Ref<IGlobalEventsService> events = Resolve<IGlobalEventsService>();
    const auto rogue = New<GlobalEventObserver>();
    const auto observer = New<GlobalEventObserver>();
    // The callback removes itself before throwing, so the raise meets a changing list and an
    // exception together. The later "hour" raise no longer finds it, hence one error and not two.
    events->Subscribe("hour", rogue, [&] {
        events->UnsubscribeAll("hour", rogue);
        throw std::runtime_error("rogue");
    });
    events->Subscribe("hour", observer, &GlobalEventObserver::Note);
    events->Subscribe("hour", observer, &GlobalEventObserver::Note);
    // Subscriptions are counted: two less one leaves one, so a matching raise is noted once. Keys
    // are case-sensitive, so "Hour" adds nothing.
    events->Unsubscribe("hour", observer, &GlobalEventObserver::Note);

    events->RaiseEvent("hour", New<FloatGlobalEventData>(6.5f));
    events->RaiseEvent("Hour");
    events->RaiseEvent("hour");
    EXPECT_THAT(observer->Seen,
                ElementsAre("[GlobalEventData | EventKey: hour | Value: 6.5]", "[GlobalEventData | EventKey: hour]"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(CoreEventsTest, DuringTheStartUpAQuitIsPassedOnAndAPauseIsNot) {
    const Ref<IApplicationEventProvider> events = Resolve<IApplicationEventProvider>();
    std::string heard;
    events->ApplicationPaused.Subscribe(events, [&] { heard += "pause"; });
    events->ApplicationQuit.Subscribe(events, [&] { heard += "quit"; });
    Game::Current().SetPaused(true);
    Game::Current().Quit();
    EXPECT_EQ(heard, "quit");
}

TEST_F(CoreEventsTest, TheDispatcherKeepsItsOrderAndAFailureDelaysTheRestByAFrame) {
    IThreadDispatcher& dispatcher = *Resolve<IThreadDispatcher>();
    std::string ran;
    // Joining first puts all five calls in the queue before a frame runs. The null one is skipped
    // without an error, and the throwing one ends its frame. The next frame runs b, then c, which
    // was queued behind it.
    std::jthread([&] {
        dispatcher.Call([&] { ran += 'a'; });
        dispatcher.Call(nullptr);
        dispatcher.Call([] { throw std::runtime_error("failed"); });
        dispatcher.Call([&] { dispatcher.Call([&] { ran += 'c'; }); });
        dispatcher.Call([&] { ran += 'b'; });
    }).join();
    RunFrames();
    EXPECT_EQ(ran, "a");
    RunFrames();
    EXPECT_EQ(ran, "abc");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace TansyBrook
