/*
 * Draws a styled shape through AddShape(), using the fill settings inherited from Image. A
 * straight fill draws a smaller shape, while a radial one draws the full shape, cuts a sector from
 * it and may then round the ends. Style changes go through EditStyle(), which marks the mesh
 * stale.
 */
#include "engine/ui/graphics/shape.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {

#define STYLE_ACCESSOR(Name)                                                                                           \
    type.AddAccessor(                                                                                                  \
        #Name, [](Shape& self) { return self.Style().Name; },                                                          \
        [](Shape& self, auto& value) { self.EditStyle().Name = value; })

DESCRIBE(Shape, Image) {
    STYLE_ACCESSOR(Radius);
    STYLE_ACCESSOR(Thickness);
    STYLE_ACCESSOR(Softness);
    STYLE_ACCESSOR(GradientColor);
    STYLE_ACCESSOR(BorderWidth);
    STYLE_ACCESSOR(BorderColor);
    STYLE_ACCESSOR(Lip);
    STYLE_ACCESSOR(LipColor);
    STYLE_ACCESSOR(ShadowColor);
    STYLE_ACCESSOR(ShadowBlur);
    STYLE_ACCESSOR(ShadowDrop);
}

ShapeStyle& Shape::EditStyle() {
    // Marked before the caller writes, which works because the mesh is built only on a later
    // request. A reference kept beyond that build no longer marks anything, so call this again for
    // each change.
    SetMeshDirty();
    return _style;
}

void Shape::BuildMesh(UiMesh& mesh) {
    const Rect area = Node()->LocalRect();
    if (!IsPartlyFilled())
        return AddShape(mesh, area, Color(), _style);
    if (FillAmount() <= 0)
        return;
    if (FillMethod() != ImageFill::Radial) {
        // A sliver shrinks on both axes, so that it stays inside the round end of its track.
        const Rect part = FilledPart(area);
        // In a 200 by 20 pill the corners need 20 by 20. A fill of 0.05 leaves 10 by 20, which
        // lacks 10 in width, so 5 comes off the top and the bottom and a 10 by 10 circle remains.
        const Vector2 corners(2 * RoundedBox::Of(area.Size(), _style.Radius).Radius);
        const Vector2 lacking = glm::max(corners - part.Size(), 0.0f) * 0.5f;
        // The axes are swapped on purpose: what is lacking in width is taken from the height, and
        // the other way round.
        const Vector2 inset(lacking.y, lacking.x);
        return AddShape(mesh, Rect::Between(part.Min() + inset, part.Max() - inset), Color(), _style);
    }
    AddShape(mesh, area, Color(), _style);
    mesh.CutSector(area.Center(), FilledSector().From, FilledSector().Sweep);
    // The caps follow the cut, which would otherwise slice them too. They overlap the ends of the
    // ring, and that overlap would show in a translucent colour.
    if (_style.Thickness > 0 && _style.Radius * 2 >= std::max(area.width, area.height) && Alpha() >= 1)
        AddRingCaps(mesh, area);
}

void Shape::AddRingCaps(UiMesh& mesh, const Rect& area) const {
    const Sector sector = FilledSector();
    const float half = _style.Thickness / 2;
    for (const float angle : {sector.From, sector.From + sector.Sweep}) {
        // The middle of the band: a ring 100 across and 10 thick has its caps 45 from the centre,
        // each with a radius of 5.
        const Vector2 centre = area.Center() + Vector2(std::cos(angle), std::sin(angle)) * (area.Size() * 0.5f - half);
        AddShape(mesh, Rect::Between(centre - half, centre + half), Color(), {.Radius = half});
    }
}

} // namespace Engine
