#include "core/service_locator.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/restriction_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// The player is in this group of the test.
struct AbGroupRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const std::optional<int> index = ServiceLocatorHack::Resolve<AbTestsData>()->GetGroupIdx(AbTestId);
        return index ? index == AbGroupIdx : PassIfNoGroupIdx;
    }

    std::string AbTestId;
    int AbGroupIdx = 0;
    /// The answer while the test is undecided.
    bool PassIfNoGroupIdx = false;
};
DESCRIBE(AbGroupRestrictionDef, RestrictionDef) {
    FIELD(AbTestId);
    FIELD(AbGroupIdx);
    FIELD(PassIfNoGroupIdx);
}

/// The test has been decided, even if it left the player out.
struct AbTestRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        return ServiceLocatorHack::Resolve<AbTestsData>()->GetGroupIdx(AbTestId).has_value();
    }

    std::string AbTestId;
};
DESCRIBE(AbTestRestrictionDef, RestrictionDef) {
    FIELD(AbTestId);
}

} // namespace TansyBrook
