#include "catalogue/pictures/lobby_data.h"
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

/// The number of pictures ever started is a multiple of `N`.
struct PlayingAttemptRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return CheckedRemainder(Resolve<LobbyData>()->NumPlayingAttempts(), N) == 0; }

    int N = 0;
};
DESCRIBE(PlayingAttemptRestrictionDef, RestrictionDef) {
    FIELD(N);
}

} // namespace TansyBrook
