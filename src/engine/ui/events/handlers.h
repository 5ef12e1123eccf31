// A component implements these to hear of pointers. Each kind of event goes to the nearest object at or above the one
// under the finger that has a running handler for it.
#pragma once

#include "engine/ui/events/event_data.h"

namespace Engine {

/// The finger came over the object or one of its descendants.
class IPointerEnterHandler : public virtual Object {
public:
    virtual void OnPointerEnter(const Ref<PointerEventData>& event) = 0;
};

/// The finger left the object and its descendants, or lifted.
class IPointerExitHandler : public virtual Object {
public:
    virtual void OnPointerExit(const Ref<PointerEventData>& event) = 0;
};

/// A finger went down on the object.
class IPointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(const Ref<PointerEventData>& event) = 0;
};

/// The press that the object took is over, wherever the finger is.
class IPointerUpHandler : public virtual Object {
public:
    virtual void OnPointerUp(const Ref<PointerEventData>& event) = 0;
};

/// A finger went down and lifted on the object, and nothing else dragged it away.
class IPointerClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(const Ref<PointerEventData>& event) = 0;
};

/// A finger went down, and this object will get its drag if there is one.
class IPotentialDragHandler : public virtual Object {
public:
    virtual void OnPotentialDrag(const Ref<PointerEventData>& event) = 0;
};

/// The finger passed the drag threshold. Sent only to an object that also has an IDragHandler.
class IBeginDragHandler : public virtual Object {
public:
    virtual void OnBeginDrag(const Ref<PointerEventData>& event) = 0;
};

/// The dragging finger moved.
class IDragHandler : public virtual Object {
public:
    virtual void OnDrag(const Ref<PointerEventData>& event) = 0;
    /// Asked just before a drag begins. One that is not wanted here goes to the nearest ancestor that wants it, if any.
    virtual bool WantsDrag(const PointerEventData&) const { return true; }
};

/// The drag is over. Sent only to an object that also has an IDragHandler.
class IEndDragHandler : public virtual Object {
public:
    virtual void OnEndDrag(const Ref<PointerEventData>& event) = 0;
};

/// A dragging finger lifted over the object.
class IDropHandler : public virtual Object {
public:
    virtual void OnDrop(const Ref<PointerEventData>& event) = 0;
};

/// The wheel turned over the object.
class IScrollHandler : public virtual Object {
public:
    virtual void OnScroll(const Ref<PointerEventData>& event) = 0;
};

/// The object became, or stopped being, the event system's selected one.
class ISelectHandler : public virtual Object {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace Engine
