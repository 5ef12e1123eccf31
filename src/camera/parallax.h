#pragma once

#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

/// Shifts are in half-sizes of the rectangle that holds the layers.
struct ParallaxLayer {
    Weak<SceneObject> Transform;
    Vector2 DisplacementPower{0};
    Vector2 ZoomDisplacementSize{0};
    /// The scale that full zoom adds.
    float ZoomScaleSize = 0;
};

/// Shifts and scales the layers of a flat picture so that it seems to have depth.
class Parallax {
public:
    void UpdateDisplacement(Vector2 normalizedDisplacement, float normalizedZoomLevel);
    void UpdateScale(float normalizedZoomLevel) const;

    std::vector<ParallaxLayer> Layers;

private:
    /// Half the size of the first layer's parent, as it was on first use.
    Vector2 _halfSize{0};
};

} // namespace TansyBrook
