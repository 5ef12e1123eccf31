// What the player can tap in an adventure level, and what stays changed once used.
#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "runtime/objects/object.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

/// A component of a level object that the player can use.
class IInteractable : public virtual Object {
public:
    /// The level object that carries the component.
    virtual Ref<Engine::SceneObject> SceneObject() const = 0;
    /// A tap counts only when the character can reach the object.
    virtual bool RequiresProximity() const = 0;
    virtual bool IsInteractable() const = 0;
    virtual void SetIsInteractable(bool isInteractable) = 0;
    /// Uses the object; raises Interacted when it could.
    virtual void Interact() = 0;
    /// The object was tapped; raises Clicked when it is interactable.
    virtual void OnClick() = 0;

    Event<> Interacted;
    Event<> Clicked;
};

/// An interactable object that stays changed once used.
class IActivatable : public virtual Object {
public:
    virtual std::string Id() const = 0;
    virtual bool IsActivated() const = 0;
    /// Activating twice is the same as once.
    virtual void SetActivated() = 0;
    /// Whether a save counts the object as used: activated, or already paid out and only waiting to be activated, so
    /// that a run cut short in between cannot pay it again.
    virtual bool IsUsed() const { return IsActivated(); }
};

} // namespace TansyBrook
