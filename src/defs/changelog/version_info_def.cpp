/*
 * Describes a version's text, image and rewards, and the collection that lists such versions.
 */
#include "defs/changelog/version_info_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(VersionInfoDef) {
    FIELD(Version);
    FIELD(Info);
    FIELD(Image);
    FIELD(Rewards);
}

DESCRIBE(VersionInfoCollectionDef) {
    FIELD(Versions);
}

} // namespace TansyBrook
