/*
 * Lets work that outlasts its hook finish its action or send an event only while its visit lasts.
 */
#include "quests/tutorial/actions/tutorial_action.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TutorialAction, FsmStateAction) {
    ABSTRACT();
}

DESCRIBE(MachineLedger, Component) {
    ABSTRACT();
}

void TutorialAction::FinishVisit(const CancellationToken& visit, const std::string& event) {
    if (!IsVisiting(visit))
        return;
    // Finished first, as the event may move the machine out of this state.
    Finish();
    SendEvent(event);
}

void TutorialAction::SendVisitEvent(const CancellationToken& visit, const std::string& event) const {
    if (IsVisiting(visit))
        SendEvent(event);
}

} // namespace TansyBrook
