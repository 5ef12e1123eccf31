#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Hears of the other colliders in the trigger on its own object; each is named by its object.
class ITriggerHandler : public virtual Object {
public:
    virtual void OnTriggerEnter(const Ref<SceneObject>&) {}
    /// In every frame, the first included.
    virtual void OnTriggerStay(const Ref<SceneObject>&) {}
    /// Also when either collider has been switched off, but not for an object that was destroyed.
    virtual void OnTriggerExit(const Ref<SceneObject>&) {}
};

/// A box in its object's space. Rays meet it turned and scaled with its object, and miss it from inside; as a trigger
/// it counts as the upright box around it.
class BoxCollider final : public Collider {
public:
    Bounds WorldBounds() const;
    /// Rays pass through a trigger.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    Vector3 ClosestPoint(Vector3 point) const override;

    Vector3 Center{0};
    Vector3 Size{1};
    /// Looks for the colliders inside it once a frame, and tells its object's handlers.
    bool IsTrigger = false;

private:
    void Setup() override;
    void OnDisable() override { Report({}); }
    void LateUpdate() override;
    void Report(const std::vector<Weak<SceneObject>>& inside);

    std::vector<Weak<SceneObject>> _inside;
};

} // namespace Engine
