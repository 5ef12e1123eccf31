#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/math.h"

namespace Engine {

/// A picture in main memory, bottom row first, with straight alpha.
struct Pixmap {
    Vector2Int Size;
    std::vector<Color32> Pixels;

    static Pixmap Filled(Vector2Int size, Color32 color);
    /// Reads a PNG or JPEG file's bytes; throws when they are neither.
    static Pixmap Decode(std::string_view bytes);
    /// Reads only the header; throws when it is not a PNG file's.
    static Vector2Int SizeOfPng(std::string_view bytes);
    /// How much of a PNG file SizeOfPng reads: its signature and the start of its header chunk.
    static constexpr size_t PngSizeBytes = 24;
    std::string EncodePng() const;

    /// Throws std::out_of_range outside the picture.
    Color32 At(int x, int y) const { return Pixels[IndexOf(x, y)]; }
    Color32& At(int x, int y) { return Pixels[IndexOf(x, y)]; }
    size_t IndexOf(int x, int y) const;
};

enum class RowOrder { TopFirst, BottomFirst };

std::string EncodePng(Vector2Int size, const std::vector<Color32>& pixels, RowOrder order);

} // namespace Engine
