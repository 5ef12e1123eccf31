#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/leagues/leagues_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// The leagues are open; false while there is no league model to ask.
struct AreLeaguesAvailableRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<LeaguesData> leagues = ServiceLocatorHack::TryResolve<LeaguesData>();
        return leagues && leagues->AreLeaguesAvailable();
    }
};
DESCRIBE(AreLeaguesAvailableRestrictionDef, RestrictionDef) {}

} // namespace TansyBrook
