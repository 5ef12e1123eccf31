#pragma once

#include <optional>

#include "runtime/objects/object.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/types/described.h"
#include "runtime/types/inject.h"

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. Its life: constructed, filled from the template, Setup() and injection;
/// OnCreate when its object is first active; OnEnable; OnStart before its first update; updates; OnDisable; OnDestroy.
/// An error in any of the On... hooks or updates is logged and the frame goes on.
class Component : public virtual Object {
public:
    /// The scene object that carries this component; none in the constructor and after destruction.
    const Weak<SceneObject>& Node() const { return _node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Removes the component at the end of the frame.
    void Destroy();
    /// Cancelled when the component is destroyed.
    CancellationToken DestroyToken();
    /// Cancelled when the object is next deactivated or the component destroyed; already so on an inactive object.
    CancellationToken ActiveToken();

    /// Throws when a setting names something that does not exist. The content check calls it on a component that has
    /// been filled from its template but not set up.
    virtual void Validate() const {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Everything destroyed along with the component can still be used here.
    virtual void OnDestroy() {}

    // Sent to running components.
    /// The size or the pivot of the object's rectangle changed.
    virtual void OnRectChanged() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    // These defaults take the component off the update lists, so one that does not override them costs nothing.
    virtual void Update() { _update.IsWanted = false; }
    virtual void LateUpdate() { _lateUpdate.IsWanted = false; }

    struct Listing {
        bool IsWanted = true;
        bool IsListed = false;
    };

    /// Calls whichever of OnCreate, OnEnable and OnDisable is due.
    void Refresh();
    void Notify(void (Component::*hook)());
    void BeginDestruction();
    void FinishDestruction();

    Weak<SceneObject> _node;
    std::optional<CancellationSource> _whileAlive;
    std::optional<CancellationSource> _whileActive;
    Listing _update;
    Listing _lateUpdate;
    bool _enabled = true;
    bool _isSetUp = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _ending = false;
};

} // namespace Engine
