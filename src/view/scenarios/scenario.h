// A cutscene's template has one of these on its root: it plays the timeline or the state machine beside it to the end.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace Engine {
class PlayableDirector;
class StateMachine;
} // namespace Engine

namespace TansyBrook {

class Scenario : public Component {
public:
    /// Calls back when playing ends; nothing waits for it.
    void Play(Callback<void()> onEnd);
    /// Ends when playing ends: normally, by a skip, or by a failure, which is logged.
    Task<> PlayAsync();
    /// Jumps to the end while it plays; throws before it plays.
    virtual void Skip() = 0;

    Scenario& SetId(std::string id) {
        Id = std::move(id);
        return *this;
    }

    /// Set by the player on the instance: the template's content key, or its name.
    std::string Id;

protected:
    /// Plays to the end; may throw.
    virtual Task<> Run() = 0;
};

/// Plays the timeline of the director on its object. The director must stop at its end, neither holding nor looping.
class TimelineScenario final : public Scenario {
public:
    void Skip() override;

private:
    Task<> Run() override;

    Weak<PlayableDirector> _director;
};

/// Runs the state machine on its object, which ends the scenario by disabling itself.
class FsmScenario final : public Scenario {
public:
    void Skip() override;

private:
    Task<> Run() override;

    Weak<StateMachine> _fsm;
};

} // namespace TansyBrook
