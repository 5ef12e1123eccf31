/*
 * Describes AdventureEventDef as an EventDef with one more member, AdventureId.
 */
#include "defs/adventures/adventure_event_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureEventDef, EventDef) {
    FIELD(AdventureId);
}

} // namespace TansyBrook
