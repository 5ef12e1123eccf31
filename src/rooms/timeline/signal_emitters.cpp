/*
 * Describes the cutscene markers and their fields to the runtime's type system, and holds no other
 * logic. The markers share an abstract base, except the one that finishes a quest.
 */
#include "rooms/timeline/signal_emitters.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(NotificationEmitter, NotificationMarker) {
    ABSTRACT();
}

DESCRIBE(LoadingScreenSignalEmitter, NotificationEmitter) {
    FIELD(LoadingScreenType);
    FIELD(ScreenState);
}

DESCRIBE(SendFunnelEventSignalEmitter, NotificationEmitter) {
    FIELD(FunnelId);
    FIELD(StepIdx);
    FIELD(Context);
}

DESCRIBE(SendResourceSpentEventSignalEmitter, NotificationEmitter) {
    FIELD(Resource);
    FIELD(Amount);
    FIELD(Reason);
    FIELD(Context);
}

DESCRIBE(SendTutorialStepEventSignalEmitter, NotificationEmitter) {
    FIELD(StepId);
    FIELD(TutorialId);
    FIELD(SendOnce);
}

DESCRIBE(SetBoolVariableSignalEmitter, NotificationEmitter) {
    FIELD(VariableName);
    FIELD(Value);
}

DESCRIBE(SetVariableSignalEmitter, NotificationEmitter) {
    FIELD(VariableName);
    FIELD(Value);
}

DESCRIBE(SetDecorVisibleSignalEmitter, NotificationEmitter) {
    FIELD(DynamicObjectId);
    FIELD(Activate);
}

DESCRIBE_ENUM(RewardWindowType, RewardWindow, LetterWindow);

// The base here is SignalEmitter, not NotificationEmitter as for the markers above, so a test for
// NotificationEmitter does not match this one. Its RewardWindow field has the enum described just
// before it.
DESCRIBE(FinishQuestSignalEmitter, SignalEmitter) {
    FIELD(ShowRewards);
    FIELD(RewardWindow);
    FIELD(Text);
    FIELD(Image);
}

} // namespace TansyBrook
