/*
 * Conditions for definitions that test either a player variable or an integer in the stored
 * settings. Each one looks its source up again at every check, so the answer follows the current
 * state. The opposite conditions derive from the positive ones and negate their result, which
 * keeps the two exact complements.
 */
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "engine/host/stored_settings.h"
#include "model/variables/variables_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

struct VariableBoolRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<VariablesController>()->GetBoolVariable(VariableId); }

    std::string VariableId;
};
DESCRIBE(VariableBoolRestrictionDef, RestrictionDef) {
    FIELD(VariableId);
}

// Passes for an absent variable, and also for one with a text other than "1", since neither reads
// as a set flag.
struct VariableBoolNotRestrictionDef : VariableBoolRestrictionDef {
    bool IsPasses() const override { return !VariableBoolRestrictionDef::IsPasses(); }
};
DESCRIBE(VariableBoolNotRestrictionDef, VariableBoolRestrictionDef) {}

/// The stored setting is positive. Here and below, one that is absent counts as 0.
struct HaveIntSettingRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return StoredSettings::Current().GetInt(Key) > 0; }

    std::string Key;
};
DESCRIBE(HaveIntSettingRestrictionDef, RestrictionDef) {
    FIELD(Key);
}

// The comparison is strict: with Value 3, a setting of 4 passes and 3 does not.
struct IntSettingGreaterThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return StoredSettings::Current().GetInt(Key) > Value; }

    std::string Key;
    int Value = 0;
};
DESCRIBE(IntSettingGreaterThanRestrictionDef, RestrictionDef) {
    FIELD(Key);
    FIELD(Value);
}

// With Value 0 an absent setting passes, as 0 > 0 is false; with Value -1 it does not.
struct IntSettingLessOrEqualRestrictionDef : IntSettingGreaterThanRestrictionDef {
    bool IsPasses() const override { return !IntSettingGreaterThanRestrictionDef::IsPasses(); }
};
// Key and Value are described by the base, so the body stays empty.
DESCRIBE(IntSettingLessOrEqualRestrictionDef, IntSettingGreaterThanRestrictionDef) {}

} // namespace TansyBrook
