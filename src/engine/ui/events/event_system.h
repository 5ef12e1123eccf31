#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/event_data.h"

namespace Engine {

class EngineInputModule;

/// Finds things other than UI graphics under a point, such as the colliders of a room, while it is running.
class Raycaster : public Component {
public:
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Turns Input into events for the objects under the fingers. Every game has one.
class EventSystem : public virtual Object {
public:
    static EventSystem& Current();

    /// While it is off nothing new is delivered, and presses and drags under way end without a click.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// How many pixels a finger moves before it drags.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }
    void SetModule(Ref<EngineInputModule> module);

    /// The object that takes the keyboard. A press elsewhere clears it.
    const Weak<SceneObject>& Selected() const { return _selected; }
    void SetSelected(const Ref<SceneObject>& node);

    /// Everything under the point, the topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// The topmost thing under the point, or a result without a node.
    RaycastResult Raycast(Vector2 screenPoint) const;

private:
    friend class Raycaster;

    void Setup() override;
    void Process();

    Ref<EngineInputModule> _module;
    std::vector<Weak<Raycaster>> _raycasters;
    Weak<SceneObject> _selected;
    int _dragThreshold = 10;
    bool _enabled = true;
};

} // namespace Engine
