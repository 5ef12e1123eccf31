#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/gl_name.h"

namespace Engine {

/// Indexed triangles on the device.
class GlGeometry {
public:
    /// One member of a vertex; its place in the list is its location in the shader.
    struct Attribute {
        size_t Offset = 0;
        int Count = 0;
        /// Bytes read as 0 to 1, instead of floats.
        bool Bytes = false;
    };

    /// `Vertex::Layout()` lists the attributes.
    template <class Vertex>
    void Upload(GlNames& names, const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        Upload(names, std::as_bytes(std::span(vertices)), sizeof(Vertex), Vertex::Layout(), indices);
    }
    void Upload(GlNames& names, std::span<const std::byte> vertices, int stride, std::span<const Attribute> layout,
                std::span<const uint32_t> indices);
    void Draw() const;
    /// Changes with each upload, and no other geometry has it.
    uint64_t Stamp() const { return _stamp; }

private:
    GlName _array;
    GlName _vertices;
    GlName _indices;
    int _indexCount = 0;
    uint64_t _stamp = 0;
};

} // namespace Engine
