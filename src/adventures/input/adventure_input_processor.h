// The two kinds of handler that a tap on an adventure level passes through: those that take the level's pointer
// events in turn, and those that take the objects tapped.
#pragma once

#include "engine/ui/events/event_data.h"

namespace TansyBrook {

class IInteractable;

/// Offered the level's pointer events in a fixed order; one that marks an event used keeps it from the later ones.
class IAdventureInputProcessor : public virtual Object {
public:
    virtual void OnDrag(const Ref<PointerEventData>& event) = 0;
    virtual void OnEndDrag(const Ref<PointerEventData>& event) = 0;
    virtual void OnBeginDrag(const Ref<PointerEventData>& event) = 0;
    virtual void OnPointerClick(const Ref<PointerEventData>& event) = 0;
    /// Drops whatever the processor has under way.
    virtual void Cancel() = 0;
};

/// Takes the tapped objects of one kind: obstacles, quest objects or dynamite.
class IInteractableObjectsProcessor : public virtual Object {
public:
    /// Drops the interaction under way.
    virtual void Cancel() = 0;
    /// Whether it took the object.
    virtual bool TryProcess(const Ref<IInteractable>& interactable) = 0;
    /// Withdraws what it offers, such as an open action bubble; true when there was something.
    virtual bool TryRevoke() = 0;
};

} // namespace TansyBrook
