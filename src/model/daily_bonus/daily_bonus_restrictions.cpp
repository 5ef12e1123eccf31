#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/daily_bonus/daily_bonuses_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// Passes while exactly `Count` days of the daily bonus have been taken.
struct DailyBonusesTakenRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return ServiceLocatorHack::Resolve<DailyBonusesData>()->TakenRewards == Count; }

    int Count = 0;
};
DESCRIBE(DailyBonusesTakenRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

} // namespace TansyBrook
