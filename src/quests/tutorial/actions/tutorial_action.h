// The base of the tutorial's actions whose work ends after the hook that started it.
#pragma once

#include <string>

#include "engine/graphs/state_machine.h"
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

} // namespace TansyBrook
