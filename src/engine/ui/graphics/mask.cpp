/*
 * Works out the outline that a Mask cuts to from the image on its own object, and describes the
 * fields of both masks.
 */
#include "engine/ui/graphics/mask.h"

#include "engine/render/ui_batcher.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/shape.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(RectMask, Component) {
    FIELD(Padding);
    FIELD(Softness);
}

DESCRIBE(Mask, Component) {
    FIELD(Radius);
    FIELD(ShowGraphic);
}

UiMask Mask::Outline() const {
    const Ref<Image> image = Node()->GetComponent<Image>();
    // Tried before the sprite, because a Shape is an Image too.
    if (const Ref<Shape> shape = image.As<Shape>()) {
        const Rect area = Node()->LocalRect();
        const float border = shape->Style().BorderWidth;
        // Leaves the border and lip uncovered: a border of 4 and a lip of 6 raise the bottom by 10
        // and move the other sides in by 4.
        return {.Area = Rect::Between(area.Min() + border + Vector2(0, shape->Style().Lip), area.Max() - border),
                .Radius = shape->Style().Radius - border};
    }
    if (image && image->ShownSprite())
        return {.Area = image->DrawnArea(), .Stencil = image->ShownSprite()};
    return {.Area = Node()->LocalRect(), .Radius = Radius};
}

} // namespace Engine
