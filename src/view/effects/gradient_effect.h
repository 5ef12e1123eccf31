#pragma once

#include "engine/ui/graphics/graphic.h"

namespace TansyBrook {

/// Colours blended along a line from 0 to 1; white when there are none.
struct Gradient {
    Color Evaluate(float time) const;

    std::vector<Color> Colors;
    /// Where each colour stands, ascending. Unless each has one they are evenly spaced.
    std::vector<float> Times;
};

enum class GradientDirection { Vertical, Horizontal };

/// Recolours the corners of its graphic from the bottom up or from left to right. A text keeps its outline and shadow.
class GradientEffect final : public MeshModifier {
public:
    const TansyBrook::Gradient& Gradient() const { return _gradient; }
    void SetGradient(TansyBrook::Gradient gradient);

    void ModifyMesh(UiMesh& mesh) override;

    GradientDirection GradientType = GradientDirection::Vertical;
    float Offset = 0;
    /// Multiplies a vertical gradient only.
    Color Tint = Color::White();

private:
    TansyBrook::Gradient _gradient;
};

} // namespace TansyBrook
