#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Makes the room scene under the main screen interactive, and counts the scripted sequences and slot windows that want
/// the pins over it hidden while they run. The rooms bind it.
class IMapPinsController : public virtual Object {
public:
    /// Widens the taps on the room to every layer, the pins' included; a second time only warns.
    virtual void Enable() = 0;
    /// Hides the pins and gives the taps back the reach they had at Enable; a second time only warns.
    virtual void Disable() = 0;
    virtual bool IsEnabled() const = 0;
    /// Shows the pins while nothing holds a lock, and hides them otherwise.
    virtual void Update() = 0;
    /// Locks nest; an unlock without a lock is reported and ignored.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

} // namespace TansyBrook
