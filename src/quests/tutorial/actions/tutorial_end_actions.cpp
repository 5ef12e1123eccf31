/*
 * Both actions finish before they call the controller, which removes the tutorial's template:
 * nothing of the action may be used after that call.
 */
#include "quests/tutorial/actions/tutorial_end_actions.h"

#include "quests/tutorial/tutorial_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(FinishTutorialAction, FsmStateAction) {}
DESCRIBE(CancelTutorialAction, FsmStateAction) {}

void FinishTutorialAction::OnEnter() {
    Finish();
    _controller->FinishTutorial();
}

void CancelTutorialAction::OnEnter() {
    Finish();
    _controller->CancelTutorial();
}

} // namespace TansyBrook
