#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/formats/cell_image.h"

namespace TansyBrook {

/// What the catalogue knows of a picture without decoding it. A blank text reads back empty, the name apart.
struct PaintingMetadata {
    std::string Name;
    int32_t Idx = 0;      ///< Its place in the catalogue's order.
    std::string Mutators; ///< A JSON list of mutator definitions.
    float MaxScale = 0;
    std::string Reward;        ///< One reward definition in JSON.
    int32_t SegmentsCount = 0; ///< The cells there are to paint.
    std::string Tag;
    std::string Difficulty;  ///< From version 2.
    std::string Rarity;      ///< From version 3.
    bool LockRarity = false; ///< From version 3.

    bool operator==(const PaintingMetadata&) const = default;
};

/// Writes painting files: metadata and a palette texture in one gzip member. docs/pictures.md has the layout.
struct BinaryPaintingSerializer {
    static constexpr int16_t CurrentVersion = 3;

    /// The file's bytes; none, with the reason logged, when the texture cannot be stored.
    static std::optional<std::string> TrySerialize(const PaintingMetadata& metadata, const CellImage& texture,
                                                   int16_t version = CurrentVersion);
};

/// Reads either half of a painting file of any version. Damage is logged, with the file's `name`, and gives none.
struct BinaryPaintingDeserializer {
    /// Inflates no further than the end of the metadata, so it is quick and does not notice a damaged texture.
    static std::optional<PaintingMetadata> TryDeserializeMetadata(std::string_view file,
                                                                  std::string_view name = "a painting");
    /// The texture's width and height, inflating no further than them.
    static std::optional<Vector2Int> TryDeserializeSize(std::string_view file, std::string_view name = "a painting");
    static std::optional<CellImage> TryDeserializeTexture(std::string_view file, std::string_view name = "a painting");
};

} // namespace TansyBrook
