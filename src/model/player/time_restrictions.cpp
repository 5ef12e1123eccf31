/*
 * Conditions that compare the game clock with a fixed moment or with the time since the player's
 * first launch. The clock and the profile are looked up at every check, so a result can change
 * while the game runs. All the bounds are inclusive.
 */
#include "model/player/time_restrictions.h"

#include "core/service_locator.h"
#include "core/time/time_provider.h"
#include "model/player/player_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

using ServiceLocatorHack::Resolve;

// While FirstLaunchUtcTime is still 0, this is the whole clock time since 1970, so a lower bound
// in ordinary seconds passes and an upper one fails.
int SecondsSinceFirstLaunch() {
    return Resolve<ITimeProvider>()->GetUtcTime() - Resolve<PlayerData>()->FirstLaunchUtcTime;
}

} // namespace

DESCRIBE(DateTimeRestrictionDef, RestrictionDef) {
    FIELD(UtcDateTime);
}
DESCRIBE(DateTimeGreaterOrEqualToRestrictionDef, DateTimeRestrictionDef) {}
DESCRIBE(DateTimeLessOrEqualToRestrictionDef, DateTimeRestrictionDef) {}

DateTime DateTimeRestrictionDef::GetDateTime() const {
    // Parsed anew at each call, so a badly written moment shows up when the condition is checked.
    return DateTime::ParseExact(UtcDateTime.Get(), "dd.MM.yyyy HH:mm:ss");
}

bool DateTimeGreaterOrEqualToRestrictionDef::IsPasses() const {
    return Resolve<ITimeProvider>()->GetUtcDateTime() >= GetDateTime();
}

bool DateTimeLessOrEqualToRestrictionDef::IsPasses() const {
    return Resolve<ITimeProvider>()->GetUtcDateTime() <= GetDateTime();
}

/// Despite its name, it passes at exactly that many seconds too.
struct SecondsSinceFirstLaunchGreaterThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return SecondsSinceFirstLaunch() >= Seconds; }

    int Seconds = 0;
};
DESCRIBE(SecondsSinceFirstLaunchGreaterThanRestrictionDef, RestrictionDef) {
    FIELD(Seconds);
}

struct TimeSinceFirstLaunchGreaterOrEqualToRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return SecondsSinceFirstLaunch() >= Seconds; }

    IntDef Seconds;
};
DESCRIBE(TimeSinceFirstLaunchGreaterOrEqualToRestrictionDef, RestrictionDef) {
    FIELD(Seconds);
}

struct TimeSinceFirstLaunchLessOrEqualToRestrictionDef : RestrictionDef {
    // With Seconds at 3600, this passes up to and including second 3600, where the GreaterOrEqual
    // form passes too.
    bool IsPasses() const override { return SecondsSinceFirstLaunch() <= Seconds; }

    IntDef Seconds;
};
DESCRIBE(TimeSinceFirstLaunchLessOrEqualToRestrictionDef, RestrictionDef) {
    FIELD(Seconds);
}

} // namespace TansyBrook
