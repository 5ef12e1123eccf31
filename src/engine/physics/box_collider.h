#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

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

/// A box around its object. A turned one counts as the upright box around it.
class BoxCollider final : public Component {
public:
    Bounds WorldBounds() const;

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
