/*
 * Builds the analytics event of a tutorial step and keeps its mark of having been sent among the
 * player's variables. CanBeSent reads the mark and FillParameters writes it, so the question has
 * to come before the filling.
 */
#include "model/variables/tutorial_step_event.h"

#include "core/service_locator.h"
#include "model/variables/variables_data.h"

namespace TansyBrook {

TutorialStepEvent::TutorialStepEvent(std::string stepId, std::optional<std::string> tutorialId, bool sendOnce)
    : AnalyticsEventBase("TutorialStep", {{"step_id", stepId}, {"tutorial_id", tutorialId, "none", false}}),
      StepId(std::move(stepId)),
      TutorialId(std::move(tutorialId)),
      SendOnce(sendOnce) {}

void TutorialStepEvent::FillParameters(EventParameters& parameters) const {
    AnalyticsEventBase::FillParameters(parameters);
    // From here on CanBeSent answers false for this step, even from another event object with the
    // same StepId, as the tutorial's id is not part of the mark's name.
    if (SendOnce)
        MarkAsSent();
}

bool TutorialStepEvent::CheckAlreadySent() const {
    // Without variables data the step counts as not sent, and MarkAsSent leaves no mark.
    const auto variables = ServiceLocatorHack::TryResolve<VariablesData>();
    return variables && variables->ContainsValue(GetVariableName());
}

void TutorialStepEvent::MarkAsSent() const {
    if (const auto variables = ServiceLocatorHack::TryResolve<VariablesData>())
        variables->SetVariable(GetVariableName(), VariablesData::TrueValue);
}

} // namespace TansyBrook
