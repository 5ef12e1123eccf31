#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/events/engine_input_module.h"

namespace TansyBrook {

/// One frame of a two-finger gesture, in screen pixels.
class PinchEventData : public BaseEventData {
public:
    std::string ToString() const override;

    /// The point between the fingers, and its movement.
    Vector2 Position;
    Vector2 DeltaPosition;
    /// How much the fingers closed.
    float DeltaZoom = 0;
    /// The distance between the fingers over what it was a frame ago.
    float Scale = 1;
    /// In degrees, anticlockwise.
    float DeltaAngle = 0;
    std::vector<Touch> Touches;
};

class IPinchEventHandler : public virtual Object {
public:
    virtual void OnPinch(const Ref<PinchEventData>& event) = 0;
};

/// The game's input module: while two fingers are down, drags give way to a pinch on the object between them.
class InputModule : public EngineInputModule {
public:
    static int GetTouchCount() { return Input::TouchCount(); }

    void Process() override;

    /// Off, a finger that rests ends the gesture.
    bool ProcessStationaryTouches = true;

private:
    void Setup() override;
    bool DeliversDrags() const override { return GetTouchCount() <= 1; }
    void ProcessPinch(const Touch& first, const Touch& second);

    Vector2 _pressPosition;
    float _pressScale = 1;
    bool _moving = false;
    bool _zooming = false;
};

} // namespace TansyBrook
