/*
 * Describes the names of the heroes, which must stay in step with the header's enumerators.
 */
#include "defs/heroes/hero_type.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(HeroType, Unknown, Tansy, Rowan, Cat, Dog, Marigold, Barnaby, Clover, Edwin, Fern, Gus, Hazel, Jasper,
              Mabel, Otto, Poppy, Wren);

} // namespace TansyBrook
