#pragma once

#include <vector>

#include "engine/render/gl/gl_geometry.h"
#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {

struct MeshVertex {
    Vector3 Position;
    Vector2 Uv;
    Color32 Tint{255, 255, 255, 255};
    Vector3 Normal{0, 0, -1};

    static std::span<const GlGeometry::Attribute> Layout();
};

/// An upright box.
struct Bounds {
    Vector3 Min;
    Vector3 Max;

    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
    /// Bit 0, 1 and 2 of the index pick the larger x, y and z.
    Vector3 Corner(int index) const;
    void Encapsulate(Vector3 point);
    /// The upright box around this one after a transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Triangles whose front is the side from which their corners run clockwise. In a template it is "Quad" or "Cube".
class Mesh : public virtual Object {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    /// A unit square around the origin that faces a camera looking along +z.
    static Ref<Mesh> Quad();
    static Ref<Mesh> Cube();

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const Bounds& LocalBounds() const { return _bounds; }
    /// Throws when an index names no vertex.
    void Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    /// The device's copy, brought up to date.
    const GlGeometry& Geometry(GlNames& names);

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Bounds _bounds;
    GlGeometry _geometry;
    bool _changed = true;
};

} // namespace Engine
