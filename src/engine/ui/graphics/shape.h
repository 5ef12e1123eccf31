#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shape_mesh.h"

namespace Engine {

/// A rounded rectangle, pill, circle or ring in the graphic's colour, worked out per pixel and so sharp at any size. It
/// takes no sprite, and fills like any image: a bar keeps its round ends, and a circular ring gets round caps.
class Shape : public Image {
public:
    const ShapeStyle& Style() const { return _style; }
    /// For changing the look: `shape->EditStyle().Radius = 36`.
    ShapeStyle& EditStyle();

private:
    void BuildMesh(UiMesh& mesh) override;
    void AddRingCaps(UiMesh& mesh, const Rect& area) const;

    ShapeStyle _style;
};

} // namespace Engine
