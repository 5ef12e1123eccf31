/*
 * Gathers colour and alpha changes behind a dirty flag and writes them to the target renderer at
 * most once per frame, in LateUpdate.
 */
#include "view/property_block_color_setter.h"

#include "engine/render/renderer.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PropertyBlockColorSetter, Component) {
    ACCESSOR(Color);
    ACCESSOR(Alpha);
    FIELD(Target);
    FIELD(ColorPropertyName);
    FIELD(CullTransparent);
}

void PropertyBlockColorSetter::SetColor(Engine::Color color) {
    _color = color;
    _isDirty = true;
}

void PropertyBlockColorSetter::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    _isDirty = true;
}

void PropertyBlockColorSetter::LateUpdate() {
    if (!std::exchange(_isDirty, false))
        return;
    // A colour alpha of 0.5 with a factor of 0.5 gives 0.25; _color itself keeps its own alpha for
    // the next change.
    const float alpha = _color.a * _alpha;
    Target->Values.SetColor(ColorPropertyName, _color.WithAlpha(alpha));
    if (CullTransparent)
        Target->SetEnabled(alpha > 0);
}

} // namespace TansyBrook
