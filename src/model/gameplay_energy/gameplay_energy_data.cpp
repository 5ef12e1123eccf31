/*
 * Lists the gameplay energy fields that the serializer reads and writes; a new saved field must be
 * added here too.
 */
#include "model/gameplay_energy/gameplay_energy_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(GameplayEnergySave) {
    FIELD(RolledTimes);
    FIELD(CurrentLevelIdx);
    FIELD(RouletteShown);
    FIELD(LastVipTime);
    FIELD(ConsecutivePicturesViews);
    FIELD(RollClickedTotal);
    FIELD(LastViewedLevel);
    FIELD(TotalLevelViews);
}

} // namespace TansyBrook
