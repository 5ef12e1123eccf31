#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
    /// The first three floats of each vertex that the indices draw, in their order, read back from the device: three
    /// corners a triangle. Slow, since it waits for the device; for counting what a frame drew.
    std::vector<std::array<float, 3>> ReadTriangles() const;
    /// Changes with each upload, and no other geometry has it.
    uint64_t Stamp() const { return _stamp; }

private:
    GlName _array;
    GlName _vertices;
    GlName _indices;
    int _indexCount = 0;
    size_t _vertexBytes = 0;
    int _stride = 0;
    /// Where the first attribute lies in a vertex, when it is made of floats.
    std::optional<size_t> _positionOffset;
    uint64_t _stamp = 0;
};

} // namespace Engine
