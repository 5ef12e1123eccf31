// Where a pass over a camera's whole view has work to do: the part of the view that its material changes, and the
// part that it paints over in one opaque colour.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_source.h"

namespace Engine {

class Material;

/// Triangles in the view's clip space, three corners each.
struct ScreenShape {
    /// Where the material is drawn. Outside it and `Covered`, it leaves the view as it is.
    std::vector<Vector2> Drawn;
    /// Where the material gives `CoverColor`, opaque. These are drawn before everything else that the camera draws and
    /// nearer than all of it, so that a software rasteriser shades nothing under them; what the camera draws without a
    /// depth test would show over them.
    std::vector<Vector2> Covered;
    Color CoverColor = Color::Black();
    /// An upright rectangle of the view, in its pixels, outside of which `Covered` hides everything: once the cover is
    /// drawn, the camera draws nothing outside it.
    std::optional<Rect> Uncovered;
};

/// Shapes a pass with this material on a view of this size in pixels; none draws it over the whole view.
using ScreenShaper = std::function<std::optional<ScreenShape>(const Material& material, Vector2Int viewSize)>;

/// The corners of clip-space triangles as vertices that the view's uv runs across, from (0, 0) at its lower left to
/// (1, 1).
std::vector<MeshVertex> ScreenVertices(std::span<const Vector2> corners, Color tint);

/// Adds the item that draws the shape's cover, when it has one, first of all that the view sees, and then keeps the
/// view's later draws within `Uncovered`.
void SubmitScreenCover(const std::shared_ptr<const ScreenShape>& shape, std::vector<RenderItem>& items);

} // namespace Engine
