/*
 * Packs a picture's metadata and its palette texture into one gzip-compressed block, and reads
 * back the metadata, the picture's size or the texture. The uncompressed layout is a header with
 * the version and metadata length, then the metadata, then the texture; no field names are stored,
 * so reads must follow the order of the writes exactly. The metadata and size readers inflate
 * twice: first the header alone, then as far as the position worked out from it. The reading
 * helpers report bad data by throwing, and the three public readers turn a std::runtime_error into
 * a log line and an empty result.
 */
#include "catalogue/formats/painting_file.h"

#include <fmt/format.h>

#include "catalogue/formats/bit_stream.h"
#include "catalogue/formats/palette_texture.h"
#include "core/logging/log.h"
#include "runtime/data/gzip.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

// The bytes the header takes in the file: 2 + 4 = 6. sizeof(Header) would not do, since that
// struct holds a size_t and may be padded.
constexpr size_t HeaderSize = sizeof(int16_t) + sizeof(int32_t);
// Applied on both sides: the writer refuses a block above 1,048,576 bytes, and the reader rejects
// such a length before inflating that far.
constexpr int32_t MaxMetadataSize = 1 << 20;
constexpr int16_t VersionWithDifficulty = 2;
constexpr int16_t VersionWithRarity = 3;

struct Header {
    int16_t Version = 0;
    size_t MetadataSize = 0;
};

void CheckVersion(int16_t version) {
    if (version < 1 || version > BinaryPaintingSerializer::CurrentVersion)
        throw BinaryFormatError("Unsupported format");
}

// Leaves the reader just after the header, at the first byte of the metadata. The length is signed
// in the file, so a negative one has to be rejected before the cast, which would turn -1 into a
// huge size_t.
Header ReadHeader(BinaryBitReader& reader) {
    const auto version = reader.Read<int16_t>();
    CheckVersion(version);
    const auto size = reader.Read<int32_t>();
    if (size < 0 || size > MaxMetadataSize)
        throw BinaryFormatError(fmt::format("Bad metadata length {}", size));
    return {version, static_cast<size_t>(size)};
}

// The order of the writes is the format. Version 1 ends after Tag, version 2 adds Difficulty, and
// version 3 adds Rarity and LockRarity, so writing an older version drops the later fields without
// a message.
std::string SerializeMetadata(const PaintingMetadata& metadata, int16_t version) {
    BinaryBitWriter writer;
    writer.WriteString(metadata.Name);
    writer.Write(metadata.Idx);
    writer.WriteString(metadata.Mutators);
    writer.Write(metadata.MaxScale);
    writer.WriteString(metadata.Reward);
    writer.Write(metadata.SegmentsCount);
    writer.WriteString(metadata.Tag);
    if (version >= VersionWithDifficulty)
        writer.WriteString(metadata.Difficulty);
    if (version >= VersionWithRarity) {
        writer.WriteString(metadata.Rarity);
        writer.WriteBoolean(metadata.LockRarity);
    }
    return writer.Flush();
}

// Mirrors SerializeMetadata field by field. Fields that the version does not have keep their
// defaults.
PaintingMetadata ReadMetadata(BinaryBitReader& reader, int16_t version) {
    const auto optionalText = [&reader] {
        const std::string text = reader.ReadString();
        return IsBlank(text) ? std::string() : text;
    };
    PaintingMetadata metadata;
    metadata.Name = reader.ReadString();
    metadata.Idx = reader.Read<int32_t>();
    metadata.Mutators = optionalText();
    metadata.MaxScale = reader.Read<float>();
    metadata.Reward = optionalText();
    metadata.SegmentsCount = reader.Read<int32_t>();
    metadata.Tag = optionalText();
    if (version >= VersionWithDifficulty)
        metadata.Difficulty = optionalText();
    if (version >= VersionWithRarity) {
        metadata.Rarity = optionalText();
        metadata.LockRarity = reader.ReadBoolean();
    }
    return metadata;
}

} // namespace

std::optional<std::string> BinaryPaintingSerializer::TrySerialize(const PaintingMetadata& metadata,
                                                                  const CellImage& texture, int16_t version) {
    // An unknown version throws out of this method, unlike the failures below, which return none.
    CheckVersion(version);
    // Built in a writer of its own because its length has to be written ahead of it.
    const std::string block = SerializeMetadata(metadata, version);
    if (block.size() > MaxMetadataSize) {
        Log::Error(fmt::format("The metadata of a painting takes {} bytes, which is too many", block.size()),
                   LogMessageImportance::Low);
        return std::nullopt;
    }
    BinaryBitWriter writer;
    writer.Write(version);
    writer.Write<int32_t>(block.size());
    writer.WriteBytes(block);
    if (!BinaryTextureSerializer::TrySerialize(texture, metadata.Name, writer)) {
        Log::Error("Failed to texture", LogMessageImportance::Low);
        return std::nullopt;
    }
    return Gzip::Compress(writer.Flush());
}

std::optional<PaintingMetadata> BinaryPaintingDeserializer::TryDeserializeMetadata(std::string_view file,
                                                                                   std::string_view name) {
    try {
        const std::string start = Gzip::DecompressPrefix(file, HeaderSize);
        BinaryBitReader headerReader(start);
        const Header header = ReadHeader(headerReader);

        // Inflation starts again from the beginning of the file, so the new reader has to step
        // over the header. With 200 bytes of metadata this asks for 206.
        const std::string bytes = Gzip::DecompressPrefix(file, HeaderSize + header.MetadataSize);
        BinaryBitReader reader(bytes);
        reader.Skip(HeaderSize);
        return ReadMetadata(reader, header.Version);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Cannot read the metadata of {}: {}", name, error.what()), LogMessageImportance::Low);
        return std::nullopt;
    }
}

std::optional<Vector2Int> BinaryPaintingDeserializer::TryDeserializeSize(std::string_view file, std::string_view name) {
    try {
        const std::string start = Gzip::DecompressPrefix(file, HeaderSize);
        BinaryBitReader headerReader(start);
        const size_t metadataEnd = HeaderSize + ReadHeader(headerReader).MetadataSize;
        // With 200 bytes of metadata this inflates 6 + 200 + 5 = 211 bytes.
        const std::string bytes = Gzip::DecompressPrefix(file, metadataEnd + BinaryTextureDeserializer::SizeBytes);
        BinaryBitReader reader(bytes);
        reader.Skip(metadataEnd);
        return BinaryTextureDeserializer::DeserializeSize(reader);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Cannot read the size of {}: {}", name, error.what()), LogMessageImportance::Low);
        return std::nullopt;
    }
}

std::optional<CellImage> BinaryPaintingDeserializer::TryDeserializeTexture(std::string_view file,
                                                                           std::string_view name) {
    try {
        const std::string bytes = Gzip::Decompress(file, MaxInflatedTextureBytes);
        BinaryBitReader reader(bytes);
        // ReadHeader has already moved the reader past the header, so the skip covers the metadata
        // alone.
        reader.Skip(ReadHeader(reader).MetadataSize);
        return BinaryTextureDeserializer::Deserialize(reader);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Cannot read the texture of {}: {}", name, error.what()), LogMessageImportance::Low);
        return std::nullopt;
    }
}

} // namespace TansyBrook
