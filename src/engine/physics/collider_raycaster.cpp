/*
 * Turns a screen point into pointer hits on colliders, seen through the camera on the same object.
 * EventCamera decides whether there is a usable camera, and without one the layer mask is empty
 * and no hits come back. CollidersAt ignores the locks; they hold back Raycast alone, which is the
 * entry that fills the shared hit list.
 */
#include "engine/physics/collider_raycaster.h"

#include <limits>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(ColliderRaycaster, Raycaster) {
    FIELD(EventMask);
    PROPERTY(IsLocked);
    PROPERTY(LockCount);
}

Ref<Camera> ColliderRaycaster::EventCamera() const {
    const Ref<Camera> camera = Node()->GetComponent<Camera>();
    return camera && camera->IsRunning() && !camera->Target ? camera : nullptr;
}

LayerMask ColliderRaycaster::SeenLayers() const {
    const Ref<Camera> camera = EventCamera();
    // With EventMask 0110 and a culling mask of 0011, just 0010 is left.
    return {camera ? EventMask.Bits & static_cast<uint32_t>(camera->CullingMask) : 0};
}

std::vector<RaycastHit> ColliderRaycaster::CollidersAt(Vector2 screenPoint) const {
    const Ref<Camera> camera = EventCamera();
    if (!camera)
        return {};
    const Rect screen = Rect::Between({0, 0}, Vector2(camera->PixelSize()));
    if (!screen.Contains(screenPoint))
        return {};
    return Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), SeenLayers(),
                               camera->FarClipPlane - camera->NearClipPlane);
}

void ColliderRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    if (IsLocked())
        return;
    const Ref<Camera> camera = EventCamera();
    // `camera` may be null here, but CollidersAt then returns nothing, so the body never reads it.
    // The lowest possible sorting order puts these hits behind the UI.
    for (const RaycastHit& hit : CollidersAt(screenPoint)) {
        hits.push_back({
            .Node = hit.Node,
            .EventCamera = camera,
            .WorldPosition = hit.Point,
            .WorldNormal = hit.Normal,
            .CameraDepth = camera->Depth,
            .SortingOrder = std::numeric_limits<int>::min(),
            .Distance = hit.Distance,
        });
    }
}

void ColliderRaycaster::Unlock() {
    if (_locks == 0)
        throw std::logic_error("The raycaster of " + Node()->Path() + " was unlocked more often than it was locked");
    --_locks;
}

} // namespace Engine
