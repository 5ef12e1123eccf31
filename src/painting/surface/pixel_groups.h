#pragma once

#include <span>

#include "painting/surface/pixel.h"

namespace TansyBrook {

class DynamicTexture;

/// One colour of a picture, with its counts as they were when the picture was opened.
struct PixelGroup {
    int NotPaintedPixelsCount() const { return TotalPixelsAmount - PaintedPixelsCount; }

    Engine::Color Color;
    int ColorId = 0;
    int TotalPixelsAmount = 0;
    int PaintedPixelsCount = 0;
};

/// Numbers the colours of a picture, and writes each cell's number into the cell and into the green and blue of its
/// texel.
struct PixelGroupExtractor {
    enum class SortMode : uint8_t { None, DescendingNotPaintedCount };

    static constexpr int MaxColorId = 100;

    /// Entries that are none are skipped. Throws std::invalid_argument when the numbers run out.
    PixelGroupExtractor(DynamicTexture& target, std::span<const Ref<Pixel>> pixels,
                        SortMode sortMode = SortMode::DescendingNotPaintedCount, int startId = 1);

    /// The units of `id - 1` in red and its tens in green, both as tenths.
    static Color IdToColor(int id);

    /// The colours that still have unpainted cells, by number.
    std::vector<PixelGroup> PixelGroups;
    /// The first number that was not given out.
    int ColorsCount;
};

} // namespace TansyBrook
