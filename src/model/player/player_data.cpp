/*
 * Describes the profile's saved fields to the runtime; PlayerData adds none, and takes them from
 * PlayerSave as a base.
 */
#include "model/player/player_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PlayerSave) {
    FIELD(GdprAcceptingTime);
    FIELD(FirstLaunchUtcTime);
    FIELD(FirstLaunchVersion);
    FIELD(LastLaunchVersion);
    FIELD(TotalGameDuration);
    FIELD(Name);
}

DESCRIBE(PlayerData, Context, PlayerSave) {}

} // namespace TansyBrook
