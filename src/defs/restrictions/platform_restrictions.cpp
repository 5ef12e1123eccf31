/*
 * Two restrictions that pass on one platform each, so both fail on a platform that is neither
 * Android nor iOS.
 */
#include "core/utils/platform_utils.h"
#include "defs/restriction_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

struct AndroidRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return PlatformUtils::GetPlatform() == Platform::Android; }
};
// The kind itself is the whole condition, so there are no fields.
DESCRIBE(AndroidRestrictionDef, RestrictionDef) {}

struct IOSRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return PlatformUtils::GetPlatform() == Platform::Ios; }
};
DESCRIBE(IOSRestrictionDef, RestrictionDef) {}

} // namespace TansyBrook
