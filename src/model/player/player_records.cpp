/*
 * Gathers the runtime descriptions of small records used around the player: widgets and their
 * screen sides, day targets, completed tutorials, and the enums for purchase failures and widget
 * types.
 */
#include "defs/records/day_target_def.h"
#include "defs/records/widgets_def.h"
#include "model/player/purchase_result.h"
#include "model/player/tutorials_save.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// Lists the enumerators in the order in which FailReasonType declares them.
DESCRIBE_ENUM(FailReasonType, None, NoInternet, Other, Exception);
DESCRIBE_ENUM(WidgetType, Group, Subscription, Leagues, Adventures, Cashback, HappyHours, SpecialAlbum, StarterPack,
              PiggyBank, StoryBook);

DESCRIBE(WidgetDef) {
    FIELD(WidgetType);
    FIELD(PrefabPath);
    FIELD(WidgetId);
    FIELD(Priority);
    FIELD(Group);
    FIELD(Restrictions);
}

DESCRIBE(WidgetsDef) {
    FIELD(MainScreenLeftWidgets);
    FIELD(MainScreenRightWidgets);
}

DESCRIBE(DayTargetDef) {
    FIELD(Id);
    FIELD(Restrictions);
}

DESCRIBE(TutorialsSave) {
    FIELD(CompletedTutorials);
}

} // namespace TansyBrook
