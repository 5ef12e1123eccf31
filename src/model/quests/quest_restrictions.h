// The restriction kinds of the story that other code reads besides testing them: the decor store sorts its items by
// the day they open on, and the adventures' hints follow a quest's condition to its objectives.
#pragma once

#include <string>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// Passes once the quest is among the completed.
struct QuestCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    std::string QuestId;
};

/// Passes once that day of the story is completed.
struct DayCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    std::string DayId;
};

/// Passes once at least this many days of the story are completed.
struct CompletedDaysCountIsGreaterOrEqualRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    int Count = 0;
};

} // namespace TansyBrook
