/*
 * Sends a lesson's progress to the analytics and funnel services. The base class picks the moment,
 * entry or exit, and Report calls the subclass's Send and then finishes the action. Services are
 * resolved inside Send, so an exception from the lookup meets the same guard as one from the
 * sending.
 */
#include "quests/tutorial/actions/analytics_actions.h"

#include <optional>

#include "analytics/analytics_service.h"
#include "analytics/funnels/funnel_service.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "model/variables/tutorial_step_event.h"
#include "quests/tutorial/tutorial_events.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TutorialReportAction, FsmStateAction) {
    ABSTRACT();
    FIELD(SendOnExit);
}

DESCRIBE(SendFunnelEventAction, TutorialReportAction) {
    FIELD(FunnelId);
    FIELD(StepIdx);
    FIELD(Context);
}

DESCRIBE(SendTutorialCompletedEventAction, TutorialReportAction) {
    FIELD(Tutorial);
}

DESCRIBE(SendTutorialStepEventAction, TutorialReportAction) {
    FIELD(Tutorial);
    FIELD(Step);
}

void TutorialReportAction::OnEnter() {
    // With SendOnExit on, entry neither reports nor finishes, so something else has to end the
    // state.
    if (!SendOnExit)
        Report();
}

void TutorialReportAction::OnExit() {
    if (SendOnExit)
        Report();
}

// A report that cannot be made is logged, and the lesson goes on.
void TutorialReportAction::Report() {
    // Finish stands outside the guard, so a Send that throws still finishes the action.
    Log::Guard([&] { Send(); });
    Finish();
}

void SendFunnelEventAction::Send() const {
    ServiceLocatorHack::Resolve<IFunnelAnalyticsService>()->Send({FunnelId, StepIdx}, Context);
}

void SendTutorialCompletedEventAction::Send() const {
    ServiceLocatorHack::Resolve<IAnalyticsService>()->SendEvent<TutorialCompletedEvent>(Tutorial);
}

void SendTutorialStepEventAction::Send() const {
    ServiceLocatorHack::Resolve<IAnalyticsService>()->SendEvent<TutorialStepEvent>(
        Step, Tutorial.empty() ? std::nullopt : std::optional<std::string>(Tutorial), false);
}

} // namespace TansyBrook
