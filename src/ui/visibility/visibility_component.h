#pragma once

#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Every state but Hidden counts as visible.
enum class VisibilityState { Hidden = 0, Showing = 1, Visible = 2, Hiding = 3 };

/// A component that shows and hides the object it sits on.
class IVisibilityComponent : public virtual Object {
public:
    virtual VisibilityState State() const = 0;
    virtual void SetVisible(bool isVisible, bool immediately) = 0;

    /// Raised after every assignment of the state, also of the same one. A handler may start another change.
    Event<VisibilityState> VisibilityStateChangedEvent;
};

/// Activates and deactivates its object, always at once.
class ActiveVisibilityComponent final : public Component, public IVisibilityComponent {
public:
    VisibilityState State() const override;
    void SetVisible(bool isVisible, bool immediately) override;
};

/// The base of the visibility components whose changes take time.
class GradualVisibilityComponent : public Component, public IVisibilityComponent {
public:
    VisibilityState State() const final { return _state; }

protected:
    void SetState(VisibilityState state);
    /// Reports Showing or Hiding. False when a handler has started another change, which then takes over.
    bool BeginChange(bool isVisible);
    /// Reports Visible or Hidden, and deactivates `root`, if any, when the handlers leave it hidden.
    void EndChange(bool isVisible, const Ref<SceneObject>& root = nullptr);

private:
    VisibilityState _state = VisibilityState::Hidden;
    uint32_t _assignments = 0;
};

} // namespace TansyBrook
