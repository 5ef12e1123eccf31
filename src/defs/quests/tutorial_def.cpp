#include "defs/quests/tutorial_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(TutorialPlacement, All, Any, PreviousTutorialEnd, CoreQuit, HappyHoursEnd, GameResults, PrepareQueue,
              QuestQuit, CoreStart, Adventure, CoreStartWindow);

DESCRIBE(TutorialDef) {
    FIELD(Id);
    FIELD(Fsm);
    FIELD(Restriction);
    FIELD(AllowedPlacements);
}

DESCRIBE(TutorialsDef) {
    FIELD(Tutorials);
}

} // namespace TansyBrook
