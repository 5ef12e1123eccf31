#include "view/scenarios/scenario.h"

#include "core/logging/log.h"
#include "engine/graphs/state_machine.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(Scenario, Component) {
    ABSTRACT();
    FIELD(Id);
}

DESCRIBE(TimelineScenario, Scenario) {}

DESCRIBE(FsmScenario, Scenario) {}

void Scenario::Play(Callback<void()> onEnd) {
    PlayAsync().ContinueWith({this, [onEnd = std::move(onEnd)] { onEnd(); }});
}

Task<> Scenario::PlayAsync() {
    try {
        co_await Run();
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

Task<> TimelineScenario::Run() {
    const Ref<PlayableDirector> director = Node()->GetComponent<PlayableDirector>();
    if (!director)
        throw std::logic_error("The scenario " + Node()->Path() + " has no director");
    _director = director;
    director->Play();
    const double end = director->Duration();
    // A director that reached its end stops with its time back at 0, as does one that was stopped. A clip may pause
    // the director (a note, the name window) and it plays on later, even in its first moments.
    const auto isOver = [director, end] {
        return !Ref<PlayableDirector>(director)->Node() || director->Time() > end ||
               (director->Time() < static_cast<double>(0.1f) && !director->IsPlaying() && !director->Graph());
    };
    if (!isOver())
        co_await WaitUntil(isOver);
}

void TimelineScenario::Skip() {
    const Ref<PlayableDirector> director = _director;
    if (!director)
        throw std::logic_error("Scenario must playing");
    director->SetTime(director->Duration());
    director->Play();
}

Task<> FsmScenario::Run() {
    const Ref<StateMachine> fsm = Node()->GetComponent<StateMachine>();
    if (!fsm)
        throw std::logic_error("The scenario " + Node()->Path() + " has no state machine");
    _fsm = fsm;
    fsm->SetEnabled(true);
    co_await WaitWhile([fsm] { return fsm->Enabled() && !fsm->Node()->IsDoomed(); });
}

void FsmScenario::Skip() {
    const Ref<StateMachine> fsm = _fsm;
    if (!fsm)
        throw std::logic_error("Scenario must playing");
    fsm->SetEnabled(false);
}

} // namespace TansyBrook
