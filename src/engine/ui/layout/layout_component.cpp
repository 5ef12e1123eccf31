/*
 * Describes the settings of LayoutElement and decides whether a group may size the object: an
 * automatic flag or any opinion along the axis is enough, even a flexible share alone.
 */
#include "engine/ui/layout/layout_component.h"

#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(LayoutElement, Component) {
    ACCESSOR(MinWidth);
    ACCESSOR(MinHeight);
    ACCESSOR(PreferredWidth);
    ACCESSOR(PreferredHeight);
    ACCESSOR(FlexibleWidth);
    ACCESSOR(FlexibleHeight);
    ACCESSOR(IgnoreLayout);
    FIELD(AutoWidth);
    FIELD(AutoHeight);
}

bool LayoutElement::YieldsSize(LayoutAxis axis) const {
    return axis == Horizontal ? AutoWidth || _width.HasOpinion() : AutoHeight || _height.HasOpinion();
}

} // namespace Engine
