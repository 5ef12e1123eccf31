#pragma once

#include "runtime/values/math.h"

namespace Engine {

struct UiMesh;

/// The look of a rounded rectangle. Lengths are in canvas units.
struct ShapeStyle {
    /// Anything beyond half the shorter side gives a pill, or a circle in a square.
    float Radius = 0;
    /// Above zero, only a ring of this width is drawn.
    float Thickness = 0;
    /// Blurs the outline over this width, for glows and soft patches.
    float Softness = 0;
    /// The colour at the bottom of a vertical gradient; clear for none.
    Color GradientColor;
    float BorderWidth = 0;
    Color BorderColor = Color::White();
    /// The height of the darker edge under a button's face.
    float Lip = 0;
    /// Clear picks a darker shade of the fill.
    Color LipColor;
    /// Clear for no shadow.
    Color ShadowColor;
    float ShadowBlur = 18;
    /// How far the shadow falls below the shape.
    float ShadowDrop = 6;
};

/// Adds the shadow, lip and face of a shape. The alpha of `fill` fades all three.
void AddShape(UiMesh& mesh, const Rect& area, Color fill, const ShapeStyle& style);

} // namespace Engine
