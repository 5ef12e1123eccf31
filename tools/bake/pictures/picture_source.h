#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "catalogue/formats/cell_image.h"

namespace TansyBrook {

/// A picture as its author left it, turned into opaque cells.
struct PictureSource {
    CellImage Image;
    /// The attributes of an SVG's root element; none for a PNG.
    std::map<std::string, std::string> Attributes;

    /// Reads a PNG, a pixel a cell, or draws an SVG, a unit a cell and without anti-aliasing. Whatever is more than
    /// half transparent becomes an empty cell. Throws when the file cannot be read or is far too large.
    static PictureSource Load(const std::filesystem::path& file);
};

} // namespace TansyBrook
