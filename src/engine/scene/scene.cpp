/*
 * Drives components through start, update and destruction by way of queues of references. Enlist
 * files a component where it is wanted; Update and LateUpdate first start the newcomers and then
 * run one hook over their list; Settle alternates destruction and starting until nothing is
 * pending. Hooks may add to these queues, so they are swapped out before a pass or walked by
 * index.
 */
#include "engine/scene/scene.h"

#include "runtime/objects/game_local.h"

namespace Engine {

Scene& Scene::Current() {
    return GameLocal<Scene>();
}

void Scene::Enlist(Component& component) {
    if (!component._started)
        _starting.emplace_back(&component);
    // IsListed keeps a component that is enlisted again from being updated twice in a frame.
    if (component._update.IsWanted && !std::exchange(component._update.IsListed, true))
        _updating.emplace_back(&component);
    if (component._lateUpdate.IsWanted && !std::exchange(component._lateUpdate.IsListed, true))
        _lateUpdating.emplace_back(&component);
}

void Scene::StartComponents() {
    while (!_starting.empty()) {
        for (const Ref<Component>& component : std::exchange(_starting, {})) {
            // A component may be queued twice, and _started lets just one entry run OnStart. One
            // that is not running drops out unstarted and needs another Enlist.
            if (component && component->_running && !std::exchange(component->_started, true))
                component->Notify(&Component::OnStart);
        }
    }
}

void Scene::RunUpdates(std::vector<Ref<Component>>& list, Component::Listing Component::* listing,
                       void (Component::*hook)()) {
    StartComponents();
    // Components enabled by an update are appended and wait for the next frame.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index].Get(); component && component->_running && component->_started)
            component->Notify(hook);
    }
    // Entries are removed after the loop, so that the indexes in it stay valid. Clearing IsListed
    // lets a stopped component be enlisted again.
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (!component)
            return true;
        Component::Listing& entry = (*component).*listing;
        entry.IsListed = entry.IsWanted && component->_running;
        return !entry.IsListed;
    });
}

void Scene::Update() {
    RunUpdates(_updating, &Component::_update, &Component::Update);
}

void Scene::LateUpdate() {
    RunUpdates(_lateUpdating, &Component::_lateUpdate, &Component::LateUpdate);
}

void Scene::Settle() {
    while (!_starting.empty() || !_doomedComponents.empty() || !_doomedNodes.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component)
                component->Node()->Remove(*component);
        }
        for (const Ref<SceneObject>& node : std::exchange(_doomedNodes, {})) {
            if (node)
                node->DestroyNow();
        }
        StartComponents();
    }
}

void Scene::Clear() {
    // DestroyNow takes the node off _roots, so the temporary Ref must hold it meanwhile.
    while (!_roots.empty())
        Ref(_roots.back())->DestroyNow();
    *this = {};
}

} // namespace Engine
