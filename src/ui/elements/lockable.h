#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Something whose input can be switched off. Locks nest: it is free again when the last one is released.
class ILockable : public virtual Object {
public:
    virtual void SetLocked(bool locked) = 0;
    virtual bool IsLocked() const = 0;
};

/// The usual ILockable: it counts the locks and tells its subclass when the first comes and the last goes.
class CountedLockable : public ILockable {
public:
    void SetLocked(bool locked) final {
        const bool wasLocked = IsLocked();
        _lockCounter += locked ? 1 : -1;
        if (IsLocked() != wasLocked)
            OnLockChanged(!wasLocked);
    }
    bool IsLocked() const final { return _lockCounter > 0; }

protected:
    virtual void OnLockChanged(bool isLocked) = 0;

private:
    int _lockCounter = 0;
};

} // namespace TansyBrook
