/*
 * Builds meshes, keeps their bounds and hands their triangles to the device. Set is the one way in
 * for new data: it checks the indices, measures the box and marks the mesh as changed. The upload
 * waits until Geometry is next called, so several calls of Set between two draws cost one upload.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// Unit squares that face along `normals`, each `distance` from the origin.
Ref<Mesh> Faces(std::initializer_list<Vector3> normals, float distance) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const Vector3& normal : normals) {
        // The up direction must not be parallel to the normal, or the cross product would be zero;
        // faces that look along y take z instead. This suits only normals along an axis.
        const Vector3 up = normal.y == 0 ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        const Vector3 right = glm::cross(normal, up);
        // The indices go in before the face's vertices, while the count still names its first one:
        // the second face gets 4, 5, 6, 6, 7, 4.
        for (const uint32_t corner : {0, 1, 2, 2, 3, 0})
            indices.push_back(uint32_t(vertices.size()) + corner);
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
            vertices.push_back({.Position = normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f),
                                .Uv = uv,
                                .Normal = normal});
    }
    return New<Mesh>(std::move(vertices), std::move(indices));
}

Any MeshNamed(const Json& name) {
    if (name.AsText() == "Quad")
        return Mesh::Quad();
    if (name.AsText() == "Cube")
        return Mesh::Cube();
    throw JsonError(fmt::format("there is no mesh '{}'", name.AsText()));
}

} // namespace

DESCRIBE(Mesh) {
    CONVERTER(MeshNamed);
}

std::span<const GlGeometry::Attribute> MeshVertex::Layout() {
    // The offsets and component counts must follow the members of MeshVertex.
    static constexpr GlGeometry::Attribute Attributes[] = {{offsetof(MeshVertex, Position), 3},
                                                           {offsetof(MeshVertex, Uv), 2},
                                                           {offsetof(MeshVertex, Tint), 4, true},
                                                           {offsetof(MeshVertex, Normal), 3}};
    return Attributes;
}

Vector3 Bounds::Corner(int index) const {
    // Index 5, with bits 0 and 2 set, gives (Max.x, Min.y, Max.z).
    return {index & 1 ? Max.x : Min.x, index & 2 ? Max.y : Min.y, index & 4 ? Max.z : Min.z};
}

void Bounds::Encapsulate(Vector3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 centre = matrix * Vector4(Center(), 1), half = Size() * 0.5f;
    // Each column says where an axis goes, and its absolute values say how far the box then
    // reaches. A quarter turn about z makes half sizes (2, 1, 0) into (1, 2, 0). The matrix must
    // be affine, as no division by w takes place.
    const Vector3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - reach, centre + reach};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    Set(std::move(vertices), std::move(indices));
}

Ref<Mesh> Mesh::Quad() {
    return Faces({{0, 0, -1}}, 0);
}

Ref<Mesh> Mesh::Cube() {
    return Faces({{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}}, 0.5f);
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    // Checked before anything is moved in, so a mesh keeps its old contents when this throws.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
        throw std::out_of_range(
            fmt::format("A mesh of {} vertices has no vertex {}", vertices.size(), std::ranges::max(indices)));
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // Starts from the first vertex, not from an empty box at the origin, which would stretch the
    // bounds of a mesh that lies away from it.
    _bounds = _vertices.empty() ? Bounds() : Bounds{_vertices[0].Position, _vertices[0].Position};
    for (const MeshVertex& vertex : _vertices)
        _bounds.Encapsulate(vertex.Position);
    _changed = true;
}

const GlGeometry& Mesh::Geometry(GlNames& names) {
    // The flag starts out true, so even a mesh that was never set is uploaded once.
    if (std::exchange(_changed, false))
        _geometry.Upload(names, _vertices, _indices);
    return _geometry;
}

} // namespace Engine
