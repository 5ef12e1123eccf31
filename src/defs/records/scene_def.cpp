/*
 * Describes a scene, its rooms and what opens it.
 */
#include "defs/records/scene_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SceneDef) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Prefab);
    FIELD(Icon);
    FIELD(Locations);
    FIELD(Restrictions);
}

} // namespace TansyBrook
