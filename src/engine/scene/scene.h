#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Owns the root scene objects of the running game and drives their components.
class Scene {
public:
    static Scene& Current();

    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }
    /// The components that are a T anywhere in the scene, in tree order.
    template <class T>
    std::vector<Ref<T>> FindAll(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : _roots) {
            const std::vector<Ref<T>> found = root->GetComponentsInChildren<T>(includeInactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    void Update();
    void LateUpdate();
    /// Starts the new components and carries out the requested destructions, so that what is laid out and drawn next is
    /// neither unbound nor on its way out.
    void Settle();
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyLater(SceneObject& node) { _doomedNodes.emplace_back(&node); }
    void StartComponents();
    void RunUpdates(std::vector<Ref<Component>>& list, Component::Listing Component::* listing,
                    void (Component::*hook)());

    std::vector<Ref<SceneObject>> _roots;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedNodes;
};

} // namespace Engine
