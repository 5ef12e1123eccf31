/*
 * Picks a number by the player's A/B groups, which are looked up anew on each call to Get.
 */
#include "defs/ab_tests/ab_group_int_def.h"

#include "core/service_locator.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AbGroupVariantDef<int>) {
    FIELD(AbTestId);
    FIELD(AbGroupIdx);
    FIELD(Value);
}

DESCRIBE(AbGroupIntDef, ValueSource<int>) {
    FIELD(Variants);
    FIELD(DefaultValue);
}

int AbGroupIntDef::Get() const {
    for (const AbGroupVariantDef<int>& variant : Variants) {
        // An undecided test has no index at all and so equals no variant, not even one for group
        // 0.
        if (ServiceLocatorHack::Resolve<AbTestsData>()->GetGroupIdx(variant.AbTestId) == variant.AbGroupIdx)
            return variant.Value;
    }
    return DefaultValue;
}

} // namespace TansyBrook
