#pragma once

#include "runtime/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace TansyBrook {

/// Pixels with straight alpha, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

/// Crisp edges are not anti-aliased, so they mix no new colours.
enum class SvgEdges { Smooth, Crisp };

/// Draws an SVG document at its own width and height.
Bitmap RasterizeSvg(std::string_view svg, SvgEdges edges = SvgEdges::Smooth);

/// Gives each invisible pixel the colour of the nearest visible ones, so that filtering shows no dark fringe.
void BleedColors(Bitmap& bitmap);

std::string EncodePng(const Bitmap& bitmap);

} // namespace TansyBrook
