#pragma once

#include "runtime/objects/event.h"

namespace Engine {

class SceneObject;

/// A component that tells layout groups and fitters how much room its object wants. A negative answer means "no
/// opinion". Widths are settled first, so a height may depend on the object's current width.
class ILayoutElement {
public:
    virtual float MinWidth() { return -1; }
    virtual float MinHeight() { return -1; }
    virtual float PreferredWidth() { return -1; }
    virtual float PreferredHeight() { return -1; }
    virtual float FlexibleWidth() { return -1; }
    virtual float FlexibleHeight() { return -1; }
    /// Of several elements on one object, the opinion of the highest priority counts.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// Raised with an object when one of its layout elements may give other answers than before.
Event<const Ref<SceneObject>&>& LayoutElementChanged();

} // namespace Engine
