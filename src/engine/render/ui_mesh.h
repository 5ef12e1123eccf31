#pragma once

#include <span>
#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {

class Texture;

/// A rounded rectangle around the origin.
struct RoundedBox {
    Vector2 HalfSize;
    float Radius = 0;

    /// Limits the radius to what the size allows.
    static RoundedBox Of(Vector2 size, float radius);
    /// Grows by `amount` on every side, or shrinks for a negative one, keeping the corners concentric.
    RoundedBox Grown(float amount) const;
};

/// What the pixels of a triangle are made from, besides the colour of its vertices.
struct UiPaint {
    enum class Kind {
        Solid,
        /// The vertex colour inside `Inner` and `Edge` from there to `Outer`. Uv is the position from Outer's centre.
        Shape,
        /// Uv counts texels of the distance fields in `Source`.
        Glyph,
        Texture
    };

    Kind Type = Kind::Solid;
    Ref<Texture> Source;
    RoundedBox Outer;
    /// A negative size leaves only the edge colour.
    RoundedBox Inner;
    /// How far Inner's centre lies above Outer's.
    float Rise = 0;
    Color Edge;
    /// The width over which the outline fades, in the units of Uv.
    float Blur = 0;
    /// How far a glyph's outline moves outwards, in texels.
    float Thickening = 0;
    /// For a texture that is not opaque throughout: a part of it, in uv, that is, as a sprite knows it.
    Rect OpaqueUv;
    /// For a texture that shows nothing round its picture: the outline, in uv, that holds all that it shows, as
    /// `Sprite::ShownUv` gives it. Empty when any of it may show.
    std::vector<Vector3> ShownUv;
};

struct UiVertex {
    Vector3 Position;
    Color32 Tint;
    Vector2 Uv;
    /// Index into UiMesh::Paints; the same for the three corners of a triangle.
    int Paint = 0;
};

/// The triangles of one graphic, in its object's own space.
struct UiMesh {
    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<UiPaint> Paints;

    void Clear();
    /// Sets the paint of the quads added from now on.
    void UsePaint(UiPaint paint) { Paints.push_back(std::move(paint)); }
    /// Solid paint when there is no texture.
    void UseTexture(const Ref<Texture>& texture);
    /// Adds the corners lower left, upper left, upper right and lower right, as the triangles 0-1-2 and 2-3-0.
    void AddQuad(const Rect& area, Color32 tint, const Rect& uv = {0, 0, 1, 1});

    /// Every triangle's three vertices in turn: six a quad.
    std::vector<UiVertex> TriangleStream() const;
    void SetTriangleStream(std::vector<UiVertex> stream);
    /// Keeps the part on the side of a line that `normal` points to.
    void Cut(Vector2 point, Vector2 normal);
    /// Keeps the sector that starts at the angle `from` and turns by `sweep` (radians, anticlockwise when positive).
    void CutSector(Vector2 centre, float from, float sweep);
    /// Leaves out what lies inside the box from `min` to `max`. A triangle that reaches into it is cut into the parts
    /// beside it and those below and above it between its sides; the others stay as they are.
    void CutAway(Vector2 min, Vector2 max);
    Rect Bounds() const;
};

} // namespace Engine
