/*
 * Describes the buff kinds to the runtime by name, in the order in which the enum declares them.
 */
#include "defs/painting/painting_buff_type.h"

#include "runtime/types/describe.h"
#include "runtime/values/math.h"

namespace TansyBrook {

DESCRIBE_ENUM(PaintingBuffType, Unknown, BombEnhancement, BucketEnhancement, CatEnhancement, DogEnhancement,
              GoldMultiplier, BrushBooster, SearchBooster, PixelBucks);

} // namespace TansyBrook
