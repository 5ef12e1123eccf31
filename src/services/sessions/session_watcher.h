#pragma once

#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Counts launches and foreground time, and tells the player model and analytics when a session starts and ends.
class ISessionWatcher : public virtual Object {
public:
    /// How many launches this installation has had.
    virtual int SessionIndex() const = 0;
    /// Seconds in the foreground since this launch.
    virtual int SessionTime() const = 0;
    /// Starts the first session, once the game clock is set.
    virtual void Activate() = 0;
    /// Says why the game is about to be left ("ad", "inapp"); it labels the next end and the start after it.
    virtual void UseTriggerOnce(std::string trigger) = 0;
    virtual void ResetTrigger() = 0;
};

} // namespace TansyBrook
