#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "runtime/objects/event.h"
#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {

struct HostEvent;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, in pixels from its lower left corner. It is listed for the last time in the frame it lifts.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// The movement in this frame.
    Vector2 Delta;
    /// 2 for the second tap of a quick pair, and so on.
    int TapCount = 1;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// A key going down or repeating, or else a piece of typed text.
struct KeyStroke {
    KeyCode Key = KeyCode::None;
    std::string Text;
    bool Shift = false;
    bool Control = false;
};

/// What the player is doing in this frame. While its left button is held the mouse is a finger. Events that come
/// faster than frames are spread over several, so that no press or release is missed.
namespace Input {

constexpr int MouseFingerId = 0;

const std::vector<Touch>& Touches();
int TouchCount();
/// Where the mouse, or the first finger, was last seen.
Vector2 PointerPosition();
/// Whether the first finger went down in this frame, is down, or lifted in this frame.
bool IsPointerPressed();
bool IsPointerHeld();
bool IsPointerReleased();
/// Notches turned in this frame; y is positive away from the player.
Vector2 Wheel();
/// Whether the middle mouse button went down in this frame. It is not a finger.
bool IsMiddleButtonPressed();

bool IsKeyPressed(KeyCode key);
bool IsKeyHeld(KeyCode key);
bool IsKeyReleased(KeyCode key);
/// Any key or finger.
bool IsAnythingHeld();
const std::vector<KeyStroke>& KeyStrokes();

/// Sends the mouse and the keys to `receiver` alone, until it is replaced or its owner is gone. To the game it is as if
/// another window had come to the front: whatever was held is let go.
void Divert(Callback<void(const HostEvent&)> receiver);
bool IsDiverted();

/// The key of that name in a HostEvent, or None.
KeyCode KeyFromName(std::string_view name);
/// Queues a finger's step, unless the game is unfocused. The mouse and the keys are injected with Screen::Post; this
/// is for further fingers.
void PostTouch(int fingerId, TouchPhase phase, Vector2 position);

} // namespace Input

/// The service that turns the window's events into the state of Input at the start of each frame.
class InputSystem : public virtual Object {
    void Setup() override;
};

} // namespace Engine
