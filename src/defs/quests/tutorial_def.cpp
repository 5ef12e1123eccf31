/*
 * Describes the tutorials to the runtime and decides whether one may start at a given moment.
 */
#include "defs/quests/tutorial_def.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

// Any is a second name for the value of All, so the two entries share the number 0.
DESCRIBE_ENUM(TutorialPlacement, All, Any, PreviousTutorialEnd, CoreQuit, HappyHoursEnd, GameResults, PrepareQueue,
              QuestQuit, CoreStart, Adventure, CoreStartWindow);

// A list of only CoreQuit refuses CoreStart, but an empty list accepts it.
bool TutorialPlacementExtensions::Allows(const std::vector<TutorialPlacement>& placements, TutorialPlacement target) {
    return target == TutorialPlacement::All || placements.empty() ||
           std::ranges::find(placements, target) != placements.end();
}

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
