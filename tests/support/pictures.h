#pragma once

#include "catalogue/formats/painting_file.h"
#include "catalogue/pictures/level_data.h"

#include <algorithm>

namespace TansyBrook::TestPictures {

/// The painting file of a picture that is red all over.
inline std::string File(Vector2Int size, const PaintingMetadata& metadata = {},
                        int16_t version = BinaryPaintingSerializer::CurrentVersion) {
    const CellImage image = CellImage::Filled(size.x, size.y, {200, 40, 40, 255});
    return BinaryPaintingSerializer::TrySerialize(metadata, image, version).value();
}

inline Ref<LevelDef> Def(std::string id, std::string tag = {}, int cells = 4) {
    const auto def = New<LevelDef>();
    def->Id = std::move(id);
    def->Tag = std::move(tag);
    def->SegmentsCount = cells;
    return def;
}

/// Every cell of a picture, the first `painted` of them painted.
inline std::vector<PixelSave> Cells(Vector2Int size, int painted) {
    std::vector<PixelSave> cells;
    cells.reserve(std::max(size.x * size.y, 0));
    for (int id = 0; id < size.x * size.y; ++id)
        cells.push_back({id, id < painted ? id : -1, {id % size.x, id / size.x}, 1, id < painted});
    return cells;
}

} // namespace TansyBrook::TestPictures
