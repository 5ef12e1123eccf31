#include "engine/render/gl/gl_geometry.h"

#include <epoxy/gl.h>

#include "engine/render/stamp.h"

namespace Engine {

void GlGeometry::Upload(GlNames& names, std::span<const std::byte> vertices, int stride,
                        std::span<const Attribute> layout, std::span<const uint32_t> indices) {
    const bool isNew = !_array;
    if (isNew) {
        _array = names.Create(GlKind::VertexArray);
        _vertices = names.Create(GlKind::Buffer);
        _indices = names.Create(GlKind::Buffer);
    }
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    _indexCount = int(indices.size());
    _stamp = NewStamp();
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

} // namespace Engine
