/*
 * Conditions on the app versions that the player has launched. The first two share one comparison
 * and differ only in whether they hand it the first or the last launched version; the third has a
 * fixed comparison of its own.
 */
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "defs/value_def.h"
#include "model/player/player_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

enum class ComparisionType { Less, LessOrEqual, Equal, GreaterOrEqual, Greater };
DESCRIBE_ENUM(ComparisionType, Less, LessOrEqual, Equal, GreaterOrEqual, Greater);

/// Compares a version that the player has launched, on the left, with `Version`.
struct LaunchVersionRestrictionDef : RestrictionDef {
    // The type needs its namespace here, because the member called Version hides it inside the
    // struct.
    bool ValidateVersion(const TansyBrook::Version& launched) const {
        // Negative when the launched version is the older one, 0 when equal, positive when newer.
        // Equal versions thus pass LessOrEqual, Equal and GreaterOrEqual, and fail Less and
        // Greater.
        const int order = launched.CompareTo(Version.Get());
        switch (Comparision) {
        case ComparisionType::Less: return order < 0;
        case ComparisionType::LessOrEqual: return order <= 0;
        case ComparisionType::Equal: return order == 0;
        case ComparisionType::GreaterOrEqual: return order >= 0;
        case ComparisionType::Greater: return order > 0;
        }
        // Reached only when Comparision holds a value outside the enumerators, since each case
        // above returns.
        throw std::out_of_range(EnumName(Comparision) + " is not a way to compare versions");
    }

    StringDef Version;
    // Value-initialised to the first enumerator, so a definition that sets nothing compares with
    // Less.
    ComparisionType Comparision{};
};
DESCRIBE(LaunchVersionRestrictionDef, RestrictionDef) {
    FIELD(Version);
    FIELD(Comparision);
}

struct FirstLaunchVersionEqualityRestrictionDef : LaunchVersionRestrictionDef {
    bool IsPasses() const override { return ValidateVersion(Resolve<PlayerData>()->FirstLaunchVersion); }
};
DESCRIBE(FirstLaunchVersionEqualityRestrictionDef, LaunchVersionRestrictionDef) {}

struct LastLaunchVersionEqualityRestrictionDef : LaunchVersionRestrictionDef {
    bool IsPasses() const override { return ValidateVersion(Resolve<PlayerData>()->LastLaunchVersion); }
};
DESCRIBE(LastLaunchVersionEqualityRestrictionDef, LaunchVersionRestrictionDef) {}

/// The player began with this version or a later one.
struct NewPlayerRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<PlayerData>()->FirstLaunchVersion.CompareTo(Version.Get()) >= 0; }

    StringDef Version;
};
DESCRIBE(NewPlayerRestrictionDef, RestrictionDef) {
    FIELD(Version);
}

} // namespace TansyBrook
