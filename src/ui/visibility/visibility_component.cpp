/*
 * Holds the state behind showing and hiding, either switched at once with the object's activity or
 * stepped through by a gradual change. Gradual components bracket their work with BeginChange and
 * EndChange, which both allow for handlers that start another change during the event.
 */
#include "ui/visibility/visibility_component.h"

#include "core/component_destroyed_exception.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(VisibilityState, Hidden, Showing, Hiding, Visible);
DESCRIBE(IVisibilityComponent) {}
DESCRIBE(ActiveVisibilityComponent, Component, IVisibilityComponent) {}
DESCRIBE(GradualVisibilityComponent, Component, IVisibilityComponent) {}

VisibilityState ActiveVisibilityComponent::State() const {
    if (!IsAlive())
        throw ComponentDestroyedException();
    return Node() && Node()->Active() ? VisibilityState::Visible : VisibilityState::Hidden;
}

void ActiveVisibilityComponent::SetVisible(bool isVisible, bool) {
    Node()->SetActive(isVisible);
    VisibilityStateChangedEvent.Raise(isVisible ? VisibilityState::Visible : VisibilityState::Hidden);
}

void GradualVisibilityComponent::SetState(VisibilityState state) {
    _state = state;
    ++_assignments;
    VisibilityStateChangedEvent.Raise(state);
}

bool GradualVisibilityComponent::BeginChange(bool isVisible) {
    // Counts assignments instead of comparing states, since a handler may set the same state
    // again. From 4, own is 5; a nested change makes it 6 or more, and this returns false.
    const uint32_t own = _assignments + 1;
    SetState(isVisible ? VisibilityState::Showing : VisibilityState::Hiding);
    return _assignments == own;
}

void GradualVisibilityComponent::EndChange(bool isVisible, const Ref<SceneObject>& root) {
    SetState(isVisible ? VisibilityState::Visible : VisibilityState::Hidden);
    // Reads the state after the handlers have run: if one began a new show, it is Showing and the
    // root stays active.
    if (root && _state == VisibilityState::Hidden)
        root->SetActive(false);
}

} // namespace TansyBrook
