#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Reports each day target once for a player, when it is first found to be met.
class IDayTargetsService : public virtual Object {
public:
    /// Call it after an ad was watched to its end.
    virtual void CheckNewDayTargetsAchievements() = 0;
};

} // namespace TansyBrook
