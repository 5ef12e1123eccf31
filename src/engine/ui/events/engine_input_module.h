#pragma once

#include <map>

#include "engine/ui/events/event_data.h"
#include "runtime/types/inject.h"

namespace Engine {

class EventSystem;
struct Touch;

/// The event system's way of turning fingers and the wheel into presses, clicks, drags and scrolls.
class EngineInputModule : public virtual Object {
public:
    virtual void Process();
    /// Ends every press and drag under way, without a click or a drop.
    void CancelPointers();

protected:
    /// Asked before each move of a drag is delivered.
    virtual bool DeliversDrags() const { return true; }

    Inject<EventSystem> _events;

private:
    void ProcessTouch(const Touch& touch);
    void ProcessWheel();
    void Press(const Ref<PointerEventData>& event);
    void Drag(const Ref<PointerEventData>& event);

    std::map<int, Ref<PointerEventData>> _pointers;
};

} // namespace Engine
