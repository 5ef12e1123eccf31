// The bubble over a quest object of an adventure level: a tap on it activates the object.
#pragma once

#include <functional>

#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"
#include "ui/elements/lockable.h"
#include "ui/elements/scene_elements.h"

namespace TansyBrook {

/// Runs its action once, on the first tap, and goes. A tutorial finds it as an element and may lock it; the lock is
/// only read by the tutorial (IsLocked), a tap of the player goes through all the same.
class ActivationObjectBubble final : public SceneComponentElement,
                                     public ILockable,
                                     public IClickable,
                                     public IPointerClickHandler {
public:
    using Action = std::function<void()>;

    /// Forgets every lock and keeps the action, which may be empty.
    Ref<ActivationObjectBubble> Initialize(Action action);

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    /// Runs the action, forgets it, destroys the bubble and raises OnClick.
    void Click() override;
    /// Destroys the bubble without running the action.
    void Close();
    /// The same as Close: it takes the whole bubble with it, not only this component.
    void Destroy() { Close(); }

    /// Locks nest: each true needs its own false.
    void SetLocked(bool locked) override;
    bool IsLocked() const override { return _isLocked; }

    Event<> OnClick;

private:
    Action _action;
    int _lockCounter = 0;
    bool _isLocked = false;
};

} // namespace TansyBrook
