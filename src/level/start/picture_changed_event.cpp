/*
 * Builds the analytics record of one picture swap from the old and the new picture, how the swap
 * was paid for and its number in the window.
 */
#include "level/start/picture_changed_event.h"

#include "catalogue/pictures/level_data.h"
#include "defs/catalogue/level_def.h"

namespace TansyBrook {

// Both levels are only read while the event is built, and both need a Def. The window counts from
// 1, so the first swap after an activation is sent with roll_count 1 and the next with 2.
PictureChangedEvent::PictureChangedEvent(const LevelData& level, const LevelData& newLevel, int rollCount,
                                         bool rollForAd)
    : AnalyticsEventBase("PictureChanged", {{"level_id", level.Def->Id},
                                            {"level_size", level.Def->SegmentsCount},
                                            {"mode_type", level.RewardContext},
                                            {"new_level_id", newLevel.Def->Id},
                                            {"new_level_size", newLevel.Def->SegmentsCount},
                                            {"new_mode_type", newLevel.RewardContext},
                                            {"roll_count", rollCount},
                                            Flag("roll_for_ad", rollForAd)}) {}

} // namespace TansyBrook
