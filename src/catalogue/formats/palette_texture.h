#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/formats/cell_image.h"

namespace TansyBrook {

class BinaryBitReader;
class BinaryBitWriter;

/// The most cells a stored image may have, so that a damaged header cannot ask for gigabytes.
constexpr size_t MaxTextureCells = size_t{2048} * 2048;
/// The most that a file holding one image may inflate to.
constexpr size_t MaxInflatedTextureBytes = MaxTextureCells * 5;

bool IsStorableTextureSize(int width, int height);

/// Stores an image as a palette and runs of palette indexes, along rows or columns, whichever takes fewer runs.
/// docs/pictures.md has the layout. Alpha is not stored.
struct BinaryTextureSerializer {
    static constexpr size_t MaxColors = 256;

    /// Logs why, writes nothing and returns false when the image has too many colours or a size that cannot be
    /// stored. `name` is for that message.
    static bool TrySerialize(const CellImage& image, std::string_view name, BinaryBitWriter& writer);
    /// The image alone, compressed with gzip.
    static std::optional<std::string> TrySerialize(const CellImage& image, std::string_view name);
};

/// Reads what BinaryTextureSerializer writes, as an opaque image. Throws on damaged data.
struct BinaryTextureDeserializer {
    /// The bytes of the texture's start that hold its size.
    static constexpr size_t SizeBytes = sizeof(uint8_t) + 2 * sizeof(uint16_t);

    /// Reads the texture's start as far as its size, which it leaves the reader after.
    static Vector2Int DeserializeSize(BinaryBitReader& reader);
    static CellImage Deserialize(BinaryBitReader& reader);
    static CellImage Deserialize(std::string_view compressed);
};

} // namespace TansyBrook
