#pragma once

#include <string>

#include "runtime/values/math.h"

namespace Engine {

/// Something the player or the desktop did to the window.
struct HostEvent {
    enum class Kind {
        MouseDown,
        MouseUp,
        MouseMove,
        MouseLeft,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        FocusLost,
        Minimised,
        Restored,
        Close
    };
    enum class MouseButton { Left, Middle, Right };

    Kind Type = Kind::MouseMove;
    /// Mouse and wheel events: screen pixels from the lower left corner.
    Vector2 Position;
    MouseButton Button = MouseButton::Left;
    /// Notches turned; y is positive away from the player.
    Vector2 Wheel;
    /// Key events: the key's name, such as "Escape", "Return", "Backspace", "Left", "F1" or "A".
    std::string Key;
    /// Text events: what was typed.
    std::string Text;
    bool Shift = false;
    bool Control = false;
    bool Repeat = false;
};

} // namespace Engine
