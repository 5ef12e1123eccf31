/*
 * Turns an image into a palette and runs of equal palette indexes, and back. Writing maps the
 * cells to indexes, collects runs along rows and along columns, and stores the shorter list with
 * just enough bits per field. Reading checks the marker and size, then the scan order, loads the
 * palette and replays the runs into a filled image. Both directions share the same size limits and
 * the same walk over the cells, so a change to the order of fields or cells on one side has to be
 * made on the other.
 */
#include "catalogue/formats/palette_texture.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "catalogue/formats/bit_stream.h"
#include "core/logging/log.h"
#include "runtime/data/gzip.h"

namespace TansyBrook {
namespace {

constexpr uint8_t Marker = 1;
constexpr int MaxSide = std::numeric_limits<uint16_t>::max();
constexpr uint16_t MaxRunLength = std::numeric_limits<uint16_t>::max();
// Lets a run's index and the length after it, at most 32 bits together, come out of one read into
// a uint32_t.
constexpr unsigned MaxFieldBits = 16;

enum class ScanOrder : uint8_t { Rows, Columns };

/// A run of cells of one colour.
struct ColorLineChunk {
    uint16_t ColorIdx = 0;
    uint16_t Length = 0;
};

/// The colours of an image in the order they first occur, and each cell's index among them.
struct ColorMap {
    std::vector<Color32> Palette;
    std::vector<uint16_t> Indexes;
};

// Gives each colour an index at its first occurrence: red, blue, red becomes the palette {red,
// blue} and the indexes 0, 1, 0. The whole colour is the key, alpha included, so two colours that
// differ in alpha alone take two entries. Returns none as soon as the palette would pass
// MaxColors.
std::optional<ColorMap> MapColors(const CellImage& image) {
    ColorMap map;
    std::unordered_map<uint32_t, uint16_t> known;
    for (Color32 color : image.Cells) {
        const auto [entry, isNew] = known.try_emplace(std::bit_cast<uint32_t>(color), map.Palette.size());
        if (isNew)
            map.Palette.push_back(color);
        if (map.Palette.size() > BinaryTextureSerializer::MaxColors)
            return std::nullopt;
        map.Indexes.push_back(entry->second);
    }
    return map;
}

// Needs a width of at least 1 and a non-empty map, which the size check in TrySerialize ensures.
std::vector<ColorLineChunk> CollectChunks(const ColorMap& map, size_t width, ScanOrder order) {
    const size_t height = map.Indexes.size() / width;
    std::vector<ColorLineChunk> chunks;
    for (size_t step = 0; step < map.Indexes.size(); ++step) {
        // Along columns the step is turned into a row-major position. For 3 x 2 cells, steps 0 to
        // 5 visit cells 0, 3, 1, 4, 2, 5.
        const uint16_t index = map.Indexes[order == ScanOrder::Rows ? step : step % height * width + step / height];
        // A run is also cut when its length fills the 16-bit field: 70,000 cells of one colour
        // become runs of 65,535 and 4,465.
        if (chunks.empty() || chunks.back().ColorIdx != index || chunks.back().Length == MaxRunLength)
            chunks.push_back({index, 0});
        ++chunks.back().Length;
    }
    return chunks;
}

// Both widths are fitted to this image. With a longest run of 5 and 4 colours, each length takes 3
// bits and each index 3 bits. The list must not be empty, as the maximum is taken from it.
void WriteChunks(const std::vector<ColorLineChunk>& chunks, size_t colorCount, BinaryBitWriter& writer) {
    const uint8_t lengthBits = std::bit_width(std::ranges::max(chunks, {}, &ColorLineChunk::Length).Length);
    const uint8_t indexBits = std::bit_width(colorCount);
    writer.Write(lengthBits);
    writer.Write(indexBits);
    for (const ColorLineChunk& chunk : chunks) {
        writer.WriteBits(chunk.Length, lengthBits);
        writer.WriteBits(chunk.ColorIdx, indexBits);
    }
    // No run has length 0, so a zero length marks the end of the list.
    writer.WriteBits(0, lengthBits);
}

// The channels are read inside braces, where the language fixes left-to-right evaluation, so red,
// green and blue come out in file order. The 16-bit count keeps the allocation to at most 65,535
// colours.
std::vector<Color32> ReadPalette(BinaryBitReader& reader) {
    std::vector<Color32> palette(reader.Read<uint16_t>());
    for (Color32& color : palette)
        color = {reader.Read<uint8_t>(), reader.Read<uint8_t>(), reader.Read<uint8_t>(), 255};
    return palette;
}

// Writes into an image that already has its full size, since the number of cells and the column
// stride are taken from it.
void ReadChunks(BinaryBitReader& reader, const std::vector<Color32>& palette, ScanOrder order, CellImage& image) {
    const unsigned lengthBits = reader.Read<uint8_t>();
    const unsigned indexBits = reader.Read<uint8_t>();
    // A length needs at least one bit to hold anything but the end mark. The upper limits keep the
    // joint read below within 32 bits.
    if (lengthBits < 1 || lengthBits > MaxFieldBits || indexBits > MaxFieldBits)
        throw BinaryFormatError(fmt::format("Bad field widths {} and {} in the texture", lengthBits, indexBits));

    // Stepping off the top of a column lands on the foot of the next one. Along rows that happens only at the end.
    const size_t total = image.Cells.size();
    const size_t stride = order == ScanOrder::Rows ? 1 : image.Width;
    Color32* const cells = image.Cells.data();
    const Color32* const colors = palette.data();
    const size_t colorCount = palette.size();
    size_t cell = 0;
    size_t left = total;
    uint32_t length = reader.ReadBits(lengthBits);
    while (length > 0) {
        // An index is always followed by another length, so one read takes both.
        const uint32_t fields = reader.ReadBits(indexBits + lengthBits);
        const uint8_t index = fields & ((1u << indexBits) - 1);
        if (index >= colorCount)
            throw BinaryFormatError(fmt::format("Colour {} is not among the texture's {}", index, colorCount));
        // Checked before any cell of the run is written, which keeps the loop below inside the
        // image.
        if (length > left)
            throw BinaryFormatError("The texture holds more cells than its size allows");
        left -= length;
        for (const Color32 color = colors[index]; length > 0; --length) {
            cells[cell] = color;
            cell += stride;
            // For 3 x 2 cells read by columns, the total is 6 and the stride 3: after cell 3 comes
            // 6, which becomes 6 - 5 = 1, the top of the second column.
            if (cell >= total)
                cell -= total - 1;
        }
        // The index sits in the low bits and the next length above it. With 3 index bits, the
        // value 42 (binary 101010) holds index 2 and next length 5.
        length = fields >> indexBits;
    }
}

} // namespace

// Used when writing and when reading. The area is limited as well as the sides: 65535 x 64 fits,
// 65535 x 65 does not. The cast comes before the product so that two large sides cannot overflow
// an int.
bool IsStorableTextureSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= MaxSide && height <= MaxSide &&
           static_cast<size_t>(width) * height <= MaxTextureCells;
}

// Makes every check before the first write, so a false result leaves the writer as it was,
// whatever the caller had already put in it.
bool BinaryTextureSerializer::TrySerialize(const CellImage& image, std::string_view name, BinaryBitWriter& writer) {
    if (!IsStorableTextureSize(image.Width, image.Height) ||
        image.Cells.size() != static_cast<size_t>(image.Width) * image.Height) {
        Log::Error(fmt::format("[{}] A texture of {} x {} cannot be stored", name, image.Width, image.Height),
                   LogMessageImportance::Low);
        return false;
    }
    const std::optional<ColorMap> map = MapColors(image);
    if (!map) {
        Log::Error(fmt::format("[{}] Too many colors (Limit: {})", name, MaxColors), LogMessageImportance::Low);
        return false;
    }
    const auto rows = CollectChunks(*map, image.Width, ScanOrder::Rows);
    const auto columns = CollectChunks(*map, image.Width, ScanOrder::Columns);
    // On a tie the columns are taken.
    const ScanOrder order = rows.size() < columns.size() ? ScanOrder::Rows : ScanOrder::Columns;

    writer.Write(Marker);
    writer.Write<uint16_t>(image.Width);
    writer.Write<uint16_t>(image.Height);
    writer.Write(static_cast<uint8_t>(order));
    writer.Write<uint16_t>(map->Palette.size());
    for (Color32 color : map->Palette)
        for (uint8_t channel : {color.r, color.g, color.b})
            writer.Write(channel);
    WriteChunks(order == ScanOrder::Rows ? rows : columns, map->Palette.size(), writer);
    return true;
}

std::optional<std::string> BinaryTextureSerializer::TrySerialize(const CellImage& image, std::string_view name) {
    BinaryBitWriter writer;
    if (!TrySerialize(image, name, writer)) {
        Log::Error("Failed to serialize", LogMessageImportance::Low);
        return std::nullopt;
    }
    return Gzip::Compress(writer.Flush());
}

// Consumes one marker byte and two 16-bit sides, the 5 bytes that SizeBytes counts. The size is
// checked here so that no caller allocates an image from an unchecked one.
Vector2Int BinaryTextureDeserializer::DeserializeSize(BinaryBitReader& reader) {
    if (reader.Read<uint8_t>() != Marker)
        throw BinaryFormatError("The data is not a texture");
    const int width = reader.Read<uint16_t>();
    const int height = reader.Read<uint16_t>();
    if (!IsStorableTextureSize(width, height))
        throw BinaryFormatError(fmt::format("Bad texture size {} x {}", width, height));
    return {width, height};
}

CellImage BinaryTextureDeserializer::Deserialize(BinaryBitReader& reader) {
    const Vector2Int size = DeserializeSize(reader);
    // The enum can hold any byte, so the value has to be compared with both known orders before
    // use.
    const ScanOrder order{reader.Read<uint8_t>()};
    if (order != ScanOrder::Rows && order != ScanOrder::Columns)
        throw BinaryFormatError(fmt::format("Unknown scan order {}", static_cast<int>(order)));
    const std::vector<Color32> palette = ReadPalette(reader);

    CellImage image = CellImage::Filled(size.x, size.y, {0, 0, 0, 255});
    ReadChunks(reader, palette, order, image);
    return image;
}

CellImage BinaryTextureDeserializer::Deserialize(std::string_view compressed) {
    const std::string bytes = Gzip::Decompress(compressed, MaxInflatedTextureBytes);
    BinaryBitReader reader(bytes);
    return Deserialize(reader);
}

} // namespace TansyBrook
