#pragma once

#include "runtime/objects/object.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Whether an adventure level is on screen, for the features before adventures that behave otherwise while one is.
class IAdventureLevelPresence : public virtual Object {
public:
    virtual bool IsAdventureLoaded() const = 0;
    /// Leaves the level for the cottage, as the adventure screen's home button does, and ends once the leave is over:
    /// the cottage is back, or the level stays after a failed leave. Does nothing while no level is loaded.
    virtual Task<> LeaveAdventure() = 0;
};

} // namespace TansyBrook
