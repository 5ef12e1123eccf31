#pragma once

#include <vector>

#include "catalogue/formats/cell_image.h"

namespace TansyBrook {

/// A colour with fewer cells than this is not worth a place in the palette.
constexpr int MinCellsOfAColor = 3;

struct ColorUse {
    Color32 Color;
    int Cells = 0;
};

/// The paints of a picture in the order they first occur. Empty cells are no colour.
std::vector<ColorUse> CountColors(const CellImage& image);

/// How unlike two colours look, from 0 to about 765.
float ColorDistance(Color32 first, Color32 second);

/// Whether a paint is so light, and so cool or grey, that the eye takes it for white, the colour of an empty cell.
/// Warm creams are not: they read as cream beside white.
bool ReadsAsWhite(Color32 color);

/// Gives each cell of a colour with too few cells the most similar colour among its neighbours.
void MergeStrayColors(CellImage& image);

} // namespace TansyBrook
