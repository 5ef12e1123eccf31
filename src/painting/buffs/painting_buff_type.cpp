/*
 * Registers the buff types by name, so a new one must be listed here too.
 */
#include "painting/buffs/painting_buff_type.h"

#include "runtime/describe.h"
#include "runtime/math.h"

namespace TansyBrook {

DESCRIBE_ENUM(PaintingBuffType, Unknown, BombEnhancement, BucketEnhancement, CatEnhancement, DogEnhancement,
              GoldMultiplier, BrushBooster, SearchBooster, PixelBucks);

} // namespace TansyBrook
