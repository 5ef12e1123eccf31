// Conditions of adventure quests that read the loaded level's objects.
#pragma once

#include "defs/restriction_def.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// A condition that reads objects of the loaded level. The level's container hands them over each time a level is
/// built; before the first, or once that level has gone, the condition fails.
class IAdventureLevelRestriction : public virtual Object {
public:
    virtual void InjectLevel(Container& levelContainer) = 0;
};

} // namespace TansyBrook
