// The forced mechanics, and the restriction kinds that read them and the mechanics' own conditions.
#include "model/painting/forced_core_mechanics.h"

#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/painting/core_mechanics_data.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace ForcedCoreMechanics {

namespace {

struct State {
    std::set<std::string> Activated;
};

std::set<std::string>& Forced() {
    return GameLocal<State>().Activated;
}

} // namespace

const std::set<std::string>& Activated() {
    return Forced();
}

bool IsActivated(const std::string& mechanicId) {
    return Forced().contains(mechanicId);
}

void Activate(const std::string& mechanicId) {
    Forced().insert(mechanicId);
}

void Deactivate(const std::string& mechanicId) {
    Forced().erase(mechanicId);
}

void DeactivateAll() {
    Forced().clear();
}

bool IsForcedCoreMechanicActivated() {
    return !Forced().empty();
}

} // namespace ForcedCoreMechanics

/// Some mechanic is forced, or with RequiredState false, none is.
struct AnyForcedCoreMechanicsActivatedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return ForcedCoreMechanics::IsForcedCoreMechanicActivated() == RequiredState; }

    bool RequiredState = true;
};
DESCRIBE(AnyForcedCoreMechanicsActivatedRestrictionDef, RestrictionDef) {
    FIELD(RequiredState);
}

/// That mechanic is forced, or with RequiredState false, it is not.
struct ForcedCoreMechanicActivityRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return ForcedCoreMechanics::IsActivated(CoreMechanicId) == RequiredState; }

    std::string CoreMechanicId;
    bool RequiredState = true;
};
DESCRIBE(ForcedCoreMechanicActivityRestrictionDef, RestrictionDef) {
    FIELD(CoreMechanicId);
    FIELD(RequiredState);
}

/// That mechanic's own condition holds now, or with RequiredState false, it does not. A mechanic the player's data
/// does not hold counts as one whose condition fails.
struct CoreMechanicActivityRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        bool isActive = false;
        for (const Ref<CoreMechanicData>& mechanic : ServiceLocatorHack::Resolve<CoreMechanicsData>()->Mechanics()) {
            if (mechanic->Id() == CoreMechanicId) {
                isActive = mechanic->IsAvailable();
                break;
            }
        }
        return isActive == RequiredState;
    }

    std::string CoreMechanicId;
    bool RequiredState = true;
};
DESCRIBE(CoreMechanicActivityRestrictionDef, RestrictionDef) {
    FIELD(CoreMechanicId);
    FIELD(RequiredState);
}

} // namespace TansyBrook
