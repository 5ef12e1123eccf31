#pragma once

#include "runtime/values/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace TansyBrook {

/// Pixels with straight alpha, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    Color32& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    Color32 At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;
};

/// Crisp edges are not anti-aliased, so they mix no new colours.
enum class SvgEdges { Smooth, Crisp };

/// Draws an SVG document at its own width and height.
Bitmap RasterizeSvg(std::string_view svg, SvgEdges edges = SvgEdges::Smooth);

/// Gives each invisible pixel the colour of the nearest visible ones, so that filtering shows no dark fringe.
void BleedColors(Bitmap& bitmap);

std::string EncodePng(const Bitmap& bitmap);

} // namespace TansyBrook
