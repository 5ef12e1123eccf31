#pragma once

#include "runtime/math.h"
#include "runtime/object.h"

namespace TansyBrook {

/// Something on screen that a tutorial can keep the player from using.
class ILockable : public virtual Object {
public:
    virtual void SetLocked(bool locked) = 0;
    virtual bool IsLocked() const = 0;
};

} // namespace TansyBrook
