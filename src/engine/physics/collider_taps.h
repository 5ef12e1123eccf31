// The engine's own tap on a collider, beside the event system: it asks no raycaster, so neither their masks nor their
// locks keep it away, and a collider that a window covers can still be tapped.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// Told when the first finger went down over the collider on its object (or below it) and lifted over the same
/// collider without dragging.
class IColliderTapHandler : public virtual Object {
public:
    virtual void OnColliderTap() = 0;
};

/// Watches the first finger in the input phase of each frame and tells the handlers of the collider it tapped.
class ColliderTaps final : public virtual Object {
public:
    /// The nearest collider under a point, through the camera of the greatest depth that meets one; its rays find
    /// the layers that it draws. A camera that draws into a texture finds nothing.
    static Ref<Collider> ColliderAt(Vector2 screenPoint);

private:
    void Setup() override;
    void Process();

    Weak<Collider> _pressed;
    Vector2 _pressPosition{0};
};

} // namespace Engine
