// The conditions on the buffs of the picture being painted.
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "painting/gameplay/core_gameplay.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

/// Whether the picture being painted has any buff. Both kinds fail while none is painted.
struct CurrentLevelHaveBuffStateRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<ICoreGameplayController> gameplay = Resolve<ICoreGameplayController>();
        return gameplay->IsActive() && gameplay->Buffs().empty() != NeededBuffState;
    }

    bool NeededBuffState = false;
};
DESCRIBE(CurrentLevelHaveBuffStateRestrictionDef, RestrictionDef) {
    ABSTRACT();
    FIELD(NeededBuffState);
}

struct CurrentLevelHaveBuffRestrictionDef : CurrentLevelHaveBuffStateRestrictionDef {
    CurrentLevelHaveBuffRestrictionDef() { NeededBuffState = true; }
};
DESCRIBE(CurrentLevelHaveBuffRestrictionDef, CurrentLevelHaveBuffStateRestrictionDef) {}

struct CurrentLevelDoNotHaveBuffRestrictionDef : CurrentLevelHaveBuffStateRestrictionDef {};
DESCRIBE(CurrentLevelDoNotHaveBuffRestrictionDef, CurrentLevelHaveBuffStateRestrictionDef) {}

} // namespace TansyBrook
