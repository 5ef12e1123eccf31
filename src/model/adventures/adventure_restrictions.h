#pragma once

#include <string>

#include "binding/property.h"
#include "defs/restriction_def.h"
#include "defs/restrictions/requirable_amount.h"

namespace TansyBrook {

/// Passes when every member passes, as an absent list does; counts the members that pass for the quest windows.
struct CompositeObjectiveRestrictionDef : RestrictionDef, IRequirebleAmount {
    bool IsPasses() const override;
    int RequiredAmount() const override { return static_cast<int>(Objectives.size()); }
    /// Counts anew at each reading.
    Ref<Property<int>> CurrentAmountProperty() const override;

    RestrictionList Objectives;

private:
    const Ref<Property<int>> _currentAmount = New<Property<int>>();
};

/// The current adventure's quest with the id is completed.
struct AdventureQuestCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    std::string QuestId;
};

} // namespace TansyBrook
