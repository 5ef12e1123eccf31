#pragma once

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {

struct UiMask;

/// Cuts everything below its object to the object's rectangle, kept upright on the canvas. It costs no draw call.
class RectMask final : public Component {
public:
    /// Moves the left, top, right and bottom edges inwards.
    Vector4 Padding;
    /// The width over which things fade out towards the sides, and towards the top and bottom.
    Vector2 Softness;
};

/// Cuts everything below its object to the Shape or the sprite on that object, or else to a rounded rectangle. Within
/// another Mask, the outer one cuts only to its rectangle.
class Mask final : public Component {
public:
    /// The outline in the object's own space.
    UiMask Outline() const;

    /// For an object with no Shape and no sprite.
    float Radius = 0;
    bool ShowGraphic = true;
};

} // namespace Engine
