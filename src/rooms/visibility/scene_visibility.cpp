/*
 * Keeps one set of visible categories and switches the objects of the registered components to
 * match it. Components register themselves on creation and leave on destruction, with weak
 * references both ways. SetVisible and SetInvisible push the old state on a history stack that
 * Revert pops, so nested changes must be undone in reverse order.
 */
#include "rooms/visibility/scene_visibility.h"

#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(SceneVisibilityCategory, None, All, WorldUi, Visitors);

DESCRIBE(SceneVisibilityComponent, Component) {
    FIELD(Category);
}

void SceneVisibilityManager::Register(const Ref<SceneVisibilityComponent>& component) {
    if (std::ranges::find(_components, Weak(component)) == _components.end())
        _components.emplace_back(component);
    Show(*component);
}

void SceneVisibilityManager::Unregister(const Ref<SceneVisibilityComponent>& component) {
    std::erase(_components, Weak(component));
}

void SceneVisibilityManager::SetVisible(SceneVisibilityCategory categories) {
    // Pushed even when the categories change nothing, so that each call pairs with one Revert.
    _history.push_back(_currentState);
    SetNewState(_currentState | categories);
}

void SceneVisibilityManager::SetInvisible(SceneVisibilityCategory categories) {
    _history.push_back(_currentState);
    SetNewState(_currentState & ~categories);
}

void SceneVisibilityManager::Revert() {
    if (_history.empty())
        return;
    const SceneVisibilityCategory last = _history.back();
    _history.pop_back();
    SetNewState(last);
}

void SceneVisibilityManager::SetNewState(SceneVisibilityCategory state) {
    if (state == _currentState)
        return;
    _currentState = state;
    std::erase_if(_components, [](const Weak<SceneVisibilityComponent>& component) { return !component; });
    // Walks a copy, since switching an object may register or unregister components; the check
    // inside skips those that die meanwhile.
    for (const Weak<SceneVisibilityComponent>& component : std::vector(_components)) {
        if (component)
            Show(*component);
    }
}

void SceneVisibilityManager::Show(SceneVisibilityComponent& component) const {
    // Every bit of the category must be in the state. After All loses WorldUi (-1 & ~1 = -2), a
    // category of 3 gives 2 and is hidden, while Visitors gives 2 and stays shown. None gives 0 ==
    // 0.
    component.Node()->SetActive((_currentState & component.Category) == component.Category);
}

void SceneVisibilityComponent::OnCreate() {
    _manager = ServiceLocatorHack::Resolve<SceneVisibilityManager>();
    _manager->Register(this);
}

void SceneVisibilityComponent::OnDestroy() {
    if (_manager)
        _manager->Unregister(this);
}

void InstallSceneVisibility(Container& container) {
    container.Bind<SceneVisibilityManager>();
}

} // namespace TansyBrook
