/*
 * Holds indexed triangles in one vertex array with a vertex and an index buffer, which Upload
 * creates on first use and refills afterwards. Draw and ReadTriangles rely on the sizes, stride
 * and position offset that the last Upload left behind. Each of them binds the vertex array
 * itself, so none depends on what was bound before, but all need the context to be current.
 */
#include "engine/render/gl/gl_geometry.h"

#include <cstring>

#include <epoxy/gl.h>

#include "engine/render/stamp.h"

namespace Engine {

void GlGeometry::Upload(GlNames& names, std::span<const std::byte> vertices, int stride,
                        std::span<const Attribute> layout, std::span<const uint32_t> indices) {
    // The name also reads as empty once its device is gone, so the next upload builds everything
    // anew.
    const bool isNew = !_array;
    if (isNew) {
        _array = names.Create(GlKind::VertexArray);
        _vertices = names.Create(GlKind::Buffer);
        _indices = names.Create(GlKind::Buffer);
    }
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Bound before the index buffer, because the vertex array records which index buffer is bound
    // while it is current.
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    _indexCount = int(indices.size());
    _vertexBytes = vertices.size();
    _stride = stride;
    // Only a leading attribute of at least three floats can be read back as a position; otherwise
    // ReadTriangles returns nothing.
    _positionOffset = !layout.empty() && !layout.front().Bytes && layout.front().Count >= 3
                          ? std::optional(layout.front().Offset)
                          : std::nullopt;
    _stamp = NewStamp();
    // The vertex array remembers these settings, and refilling keeps the same buffer names, so
    // later uploads must have the layout and stride of the first.
    for (GLuint location = 0; isNew && location < layout.size(); ++location) {
        const Attribute& attribute = layout[location];
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.Offset);
        glVertexAttribPointer(location, attribute.Count, attribute.Bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, attribute.Bytes,
                              stride, offset);
    }
}

void GlGeometry::Draw() const {
    glBindVertexArray(_array.Id());
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

std::vector<std::array<float, 3>> GlGeometry::ReadTriangles() const {
    std::vector<std::array<float, 3>> corners;
    // Mapping a range of zero length is an error in OpenGL, so empty geometry returns early.
    if (!_positionOffset || _indexCount == 0 || _vertexBytes == 0)
        return corners;
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    const auto* vertices =
        static_cast<const std::byte*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(_vertexBytes), GL_MAP_READ_BIT));
    const auto* indices = static_cast<const uint32_t*>(glMapBufferRange(
        GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(size_t(_indexCount) * sizeof(uint32_t)), GL_MAP_READ_BIT));
    if (vertices && indices) {
        const size_t count = _vertexBytes / size_t(_stride);
        corners.reserve(size_t(_indexCount));
        for (int corner = 0; corner < _indexCount; ++corner) {
            std::array<float, 3> position{};
            // An index past the last vertex leaves its corner at zero, which keeps the read inside
            // the mapped buffer and the corners in threes.
            if (indices[corner] < count)
                std::memcpy(position.data(), vertices + size_t(indices[corner]) * size_t(_stride) + *_positionOffset,
                            sizeof(position));
            corners.push_back(position);
        }
    }
    if (indices)
        glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    if (vertices)
        glUnmapBuffer(GL_ARRAY_BUFFER);
    return corners;
}

} // namespace Engine
