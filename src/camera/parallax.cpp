/*
 * Places and scales picture layers from a normalized displacement and zoom, each layer by its own
 * factors. UpdateDisplacement measures the shared half-size when first needed; UpdateScale does
 * not depend on it.
 */
#include "camera/parallax.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ParallaxLayer) {
    FIELD(Transform);
    FIELD(DisplacementPower);
    FIELD(ZoomDisplacementSize);
    FIELD(ZoomScaleSize);
}

DESCRIBE(Parallax) {
    FIELD(Layers);
}

void Parallax::UpdateDisplacement(Vector2 normalizedDisplacement, float normalizedZoomLevel) {
    // Zero means not measured yet, so a parent without a size is asked again on the next call.
    if (_halfSize == Vector2(0) && !Layers.empty())
        _halfSize = Layers.front().Transform->Parent()->Size() / 2.0f;
    for (const ParallaxLayer& layer : Layers) {
        const Vector2 shift =
            layer.ZoomDisplacementSize * normalizedZoomLevel + layer.DisplacementPower * normalizedDisplacement;
        // With half-size 400, a summed shift of 0.25 moves the layer by 100.
        layer.Transform->SetLocalPosition({_halfSize * shift, 0});
    }
}

void Parallax::UpdateScale(float normalizedZoomLevel) const {
    for (const ParallaxLayer& layer : Layers)
        layer.Transform->SetLocalScale(Vector3(1 + normalizedZoomLevel * layer.ZoomScaleSize));
}

} // namespace TansyBrook
