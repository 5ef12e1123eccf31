#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Engine {

/// The layers of the scene: a fixed set of 32 bits, some of them named. A node is on one of them; cameras choose what
/// they draw, and rays what they hit, by a mask of them. This table is the one place the project names its layers.
namespace Layers {

constexpr int Default = 0;
constexpr int UI = 5;
/// The ground that the pointer pans over.
constexpr int GalleryFloor = 8;
/// Markers that stand over the world and take taps of their own.
constexpr int MapPins = 9;

/// The number of a named layer, or of a layer written as a number from 0 to 31.
std::optional<int> Find(std::string_view name);
/// Like Find, but throws for a name that is not in the table.
int Named(std::string_view name);
/// Empty for a layer without a name.
std::string_view NameOf(int layer);

} // namespace Layers

/// A set of layers. In a template it is a layer's name, a list of names, or the bits as a number.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    /// Throws for a name that names no layer.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (Bits >> layer & 1u) != 0; }
    constexpr bool IsEmpty() const { return Bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    /// None by default, so that a mask that a template forgets finds nothing rather than everything.
    uint32_t Bits = 0;
};

} // namespace Engine
