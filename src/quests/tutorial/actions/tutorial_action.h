// The base of the tutorial's actions whose work ends after the hook that started it.
#pragma once

#include <string>

#include "engine/graphs/state_machine.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/cancellation.h"

namespace TansyBrook {

/// An action whose work goes on after the hook that started it. Each visit of its state has a token of its own, which
/// is cancelled as the state is left, also when the machine is disabled or destroyed: work that ends afterwards then
/// neither finishes the action nor sends an event.
class TutorialAction : public FsmStateAction {
protected:
    /// At the start of OnEnter.
    CancellationToken BeginVisit() { return _visit.Restart(); }
    /// In OnExit.
    void EndVisit() const { _visit.Cancel(); }
    /// The current visit's token, cancelled while the state is not active.
    CancellationToken Visit() const { return _visit.Token(); }
    bool IsVisiting(const CancellationToken& visit) const { return !visit.IsCancelled(); }
    /// Marks the action finished, then sends the event; neither once that visit is over.
    void FinishVisit(const CancellationToken& visit, const std::string& event = {});
    /// Sends the event alone, unless that visit is over.
    void SendVisitEvent(const CancellationToken& visit, const std::string& event) const;

private:
    CancellationSource _visit = Cancelled();

    static CancellationSource Cancelled() {
        CancellationSource source;
        source.Cancel();
        return source;
    }
};

/// What one state machine's actions took and must give back when the machine stops: it ends, is cancelled or its object
/// is destroyed. It lives on the machine's object, one of each kind for each machine, and gives back what is left then.
class MachineLedger : public Component {
public:
    /// The ledger of that machine, made on first use.
    template <class T>
    static Ref<T> Of(StateMachine& fsm) {
        const Ref<SceneObject> node = fsm.Node();
        for (const Ref<T>& ledger : node->GetComponents<T>())
            if (ledger->_machine == Ref<StateMachine>(&fsm))
                return ledger;
        const Ref<T> ledger = node->AddComponent<T>();
        ledger->_machine = Ref<StateMachine>(&fsm);
        MachineLedger* const base = ledger.Get();
        fsm.Stopped.Subscribe(ledger, [base] { base->ReleaseAll(); });
        return ledger;
    }

protected:
    /// Gives back everything still held; may run more than once.
    virtual void ReleaseAll() = 0;

private:
    void OnDestroy() override { ReleaseAll(); }

    Weak<StateMachine> _machine;
};

} // namespace TansyBrook
