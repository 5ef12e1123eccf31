#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/ui/events/event_system.h"

namespace Engine {

/// Lets the pointer reach the colliders seen through the camera on its object, so that their objects' handlers get
/// presses, clicks and drags like UI graphics do. The world lies behind every UI graphic seen through the same camera,
/// and a camera of greater depth comes first. Callers that must keep the pointer off the world for a while lock it,
/// each giving back its own lock.
class ColliderRaycaster final : public Raycaster {
public:
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;
    /// The colliders under a point of the screen, the nearest first, as the pointer would find them were it unlocked.
    std::vector<RaycastHit> CollidersAt(Vector2 screenPoint) const;
    /// The camera it looks through; none when its object has none or the camera draws into a texture.
    Ref<Camera> EventCamera() const;
    /// Those of EventMask that the camera sees.
    LayerMask SeenLayers() const;

    void Lock() { ++_locks; }
    /// Throws when nothing is locked, leaving the count at 0.
    void Unlock();
    void SetLocked(bool locked) { locked ? Lock() : Unlock(); }
    bool IsLocked() const { return _locks > 0; }
    int LockCount() const { return _locks; }

    /// The layers it finds, of those that the camera sees.
    LayerMask EventMask = LayerMask::All();

private:
    int _locks = 0;
};

} // namespace Engine
