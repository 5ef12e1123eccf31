#pragma once

#include <cstddef>
#include <vector>

#include "runtime/values/math.h"

namespace TansyBrook {

/// A picture in main memory, one colour a cell. Row 0 is the bottom row, as in every texture.
struct CellImage {
    /// The colour of a cell that is not part of the picture and is never painted.
    static constexpr Color32 Empty{255, 255, 255, 255};

    int Width = 0;
    int Height = 0;
    std::vector<Color32> Cells;

    static CellImage Filled(int width, int height, Color32 color) {
        return {width, height, std::vector(static_cast<size_t>(width) * height, color)};
    }

    Color32& At(int x, int y) { return Cells[y * Width + x]; }
    Color32 At(int x, int y) const { return Cells[y * Width + x]; }
    bool operator==(const CellImage&) const = default;
};

} // namespace TansyBrook
