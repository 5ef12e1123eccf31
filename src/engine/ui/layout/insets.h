#pragma once

#include "runtime/values/math.h"

namespace Engine {

class Json;

/// Room kept free inside a rectangle. In JSON: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static Insets FromJson(const Json& json);
    Json ToJson() const;

    /// At the left and at the top.
    Vector2 Leading() const { return {Left, Top}; }
    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    bool operator==(const Insets&) const = default;
};

} // namespace Engine
