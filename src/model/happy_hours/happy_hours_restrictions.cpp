#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/happy_hours/happy_hours_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// At least one run of happy hours has ended.
struct HappyHoursCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return ServiceLocatorHack::Resolve<HappyHoursData>()->CheckCompletedAny(); }
};
DESCRIBE(HappyHoursCompletedRestrictionDef, RestrictionDef) {}

} // namespace TansyBrook
