#include <cmath>

#include "catalogue/formats/painting_file.h"
#include "catalogue/pictures/progress_file.h"
#include "fuzz/targets.h"
#include "runtime/data/gzip.h"
#include "runtime/data/json.h"

namespace TansyBrook::Fuzz {
namespace {

/// Larger textures are only read: writing them back would take most of the run.
constexpr size_t MaxRewrittenCells = 1024;

void ReadPainting(std::string_view file) {
    const auto metadata = BinaryPaintingDeserializer::TryDeserializeMetadata(file);
    const auto texture = BinaryPaintingDeserializer::TryDeserializeTexture(file);
    if (!texture)
        return;
    Require(std::ssize(texture->Cells) == std::ptrdiff_t{texture->Width} * texture->Height,
            "a texture has a colour for each cell");
    Require(BinaryPaintingDeserializer::TryDeserializeSize(file) == Vector2Int(texture->Width, texture->Height),
            "the size read alone is the texture's");
    if (!metadata || texture->Cells.size() > MaxRewrittenCells)
        return;
    const auto written = BinaryPaintingSerializer::TrySerialize(*metadata, *texture);
    if (!written)
        return;
    Require(BinaryPaintingDeserializer::TryDeserializeTexture(*written) == texture, "a texture reads back the same");
    // Compared as bytes, because a scale that is not a number differs from itself.
    const auto reread = BinaryPaintingDeserializer::TryDeserializeMetadata(*written);
    Require(reread && BinaryPaintingSerializer::TrySerialize(*reread, *texture) == written,
            "metadata reads back the same");
}

} // namespace

void PaintingFile(std::string_view input) {
    // Few changes to a gzip stream survive its checksum, so any other input stands for the inflated bytes.
    if (Gzip::HasSignature(input))
        ReadPainting(input);
    else
        ReadPainting(Gzip::Compress(input, Gzip::FastestLevel));
}

void ProgressFile(std::string_view input) {
    LevelOnDiskSave save;
    if (!Survives<JsonError>([&] { save = LevelOnDiskSave::Parse(input); }))
        return;
    Require(std::isfinite(save.Progress), "the painted share is a number");
    const std::string written = save.Dump();
    Require(LevelOnDiskSave::Parse(written).Dump() == written, "progress reads back the same");
}

} // namespace TansyBrook::Fuzz
