/*
 * Describes a story character and the list that holds all the characters.
 */
#include "defs/records/heroes_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeroDef) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Prefab);
    FIELD(Restriction);
    FIELD(AIRestriction);
    FIELD(FirstPosition);
}

DESCRIBE(HeroesDef) {
    FIELD(Heroes);
}

} // namespace TansyBrook
