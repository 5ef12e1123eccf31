#pragma once

#include "runtime/objects/object.h"
#include "runtime/values/guid.h"

namespace TansyBrook {

class Window;
class WindowManager;

/// An observer of the window manager's open set.
class IWindowResolver : public virtual Object {
public:
    virtual void OnRegister(const Ref<WindowManager>& /*manager*/) {}
    virtual void OnWindowVisibilityChanged(const Ref<Window>& window, bool isVisible) = 0;
};

/// Tells whether any window has opened or closed since its mark was taken.
class IWindowVisibilityTracker : public IWindowResolver {
public:
    virtual Guid Mark() const = 0;
    bool IsSame(const Guid& mark) const { return mark == Mark(); }
    bool WasChanged(const Guid& mark) const { return !IsSame(mark); }
};

class WindowVisibilityTracker final : public IWindowVisibilityTracker {
public:
    Guid Mark() const override { return _mark; }
    void OnWindowVisibilityChanged(const Ref<Window>&, bool) override { _mark = Guid::NewGuid(); }

private:
    Guid _mark;
};

} // namespace TansyBrook
