/*
 * Checks the two layers of a painting file: the palette texture with its runs of equal cells, and
 * the gzip container that puts a versioned metadata block in front of it. Known streams written
 * out by hand fix the format, so writer and reader cannot drift together unnoticed. The remaining
 * tests patch, cut or damage such streams and expect either an exception from the raw reader or an
 * empty result with a logged line from the file functions.
 */
#include "catalogue/formats/painting_file.h"

#include <random>

#include <gmock/gmock.h>

#include "catalogue/formats/bit_stream.h"
#include "catalogue/formats/palette_texture.h"
#include "runtime/data/gzip.h"
#include "runtime/text/text.h"

using namespace TansyBrook;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color32 A{10, 20, 30, 255};
constexpr Color32 B{40, 50, 60, 255};
const CellImage TwoCells{2, 1, {A, B}};
// Marker 1, width 2, height 1, order 1, two colours of three bytes each, then the bit widths of a
// run (1) and of an index (2). The last byte, 0x19, is read from its lowest bit: run 1 of index 0,
// then run 1 of index 1. The tests below patch this stream by byte offset, so any change here
// moves their targets.
const std::string TwoCellsStream = "\x01\x02\x00\x01\x00\x01\x02\x00\x0A\x14\x1E\x28\x32\x3C\x01\x02\x19"s;

CellImage Striped(int width, int height, int colors, int (*stripe)(int x, int y)) {
    CellImage image = CellImage::Filled(width, height, {});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int color = stripe(x, y) % colors;
            // The colour number is split over red and green, so that more than 256 numbers still
            // give different colours.
            image.At(x, y) = {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), 7, 255};
        }
    return image;
}

CellImage ReadStream(std::string_view stream) {
    BinaryBitReader reader(stream);
    return BinaryTextureDeserializer::Deserialize(reader);
}

// Overwrites as many bytes as the patch has, so everything after it keeps its offset.
std::string Patched(std::string bytes, size_t offset, std::string_view patch) {
    return bytes.replace(offset, patch.size(), patch);
}

// Fetching the text also ends the capture, so call it once for each CaptureStderr.
std::vector<std::string> CapturedLines() {
    return Split(testing::internal::GetCapturedStderr(), '\n', SplitOptions::RemoveEmpty);
}

/// A file put together by hand, the way another encoder would.
std::string FileOf(char version, const std::string& block, const std::string& texture = TwoCellsStream) {
    // The size field is four bytes with the lowest first, and only that one is filled in here, so
    // a block must stay below 256 bytes.
    return Gzip::Compress(std::string{version, 0, static_cast<char>(block.size()), 0, 0, 0} + block + texture);
}

// In order: name, index 7 in four bytes, mutators, the float 20 (00 00 A0 41), a reward of one
// blank, segment count 2 in four bytes, and the tag. Each text is preceded by its length.
const std::string FirstBlock = "\x03Owl\x07\0\0\0\x02[]\0\0\xA0\x41\x01 \x02\0\0\0\x04Wood"s;
const std::string ThirdBlock = FirstBlock + "\x04Hard\x04Rare\x01";
const PaintingMetadata FirstMetadata{
    .Name = "Owl", .Idx = 7, .Mutators = "[]", .MaxScale = 20, .SegmentsCount = 2, .Tag = "Wood"};

} // namespace

TEST(PaletteTexture, WritesTheKnownBytes) {
    const auto streamOf = [](const CellImage& image) {
        return Gzip::Decompress(BinaryTextureSerializer::TrySerialize(image, "").value());
    };
    EXPECT_EQ(streamOf(TwoCells), TwoCellsStream);
    // 70,000 cells of one colour are runs of 65,535 and 4,465, in 16 bits each and with an index of one bit.
    EXPECT_EQ(streamOf(CellImage::Filled(350, 200, A)),
              "\x01\x5E\x01\xC8\x00\x01\x01\x00\x0A\x14\x1E\x10\x01\xFF\xFF\xE2\x22\x00\x00\x00"s);
    // The offset skips the header of 8 bytes and the palette of three bytes a colour, and lands on
    // the two widths.
    EXPECT_EQ(streamOf(Striped(256, 1, 256, [](int x, int) { return x; })).substr(8 + 256 * 3, 2), "\x01\x09")
        << "256 colours take indexes of nine bits";
}

// Order 0 runs along rows and order 1 along columns. The second case has 6 runs by columns against
// 16 by rows. A single column and a single colour have equally many either way, and such a tie
// goes to 1.
TEST(PaletteTexture, RoundTripsInTheOrderWithFewerRuns) {
    const std::pair<CellImage, char> cases[] = {
        {Striped(7, 3, 3, [](int, int y) { return y; }), 0},
        {Striped(7, 3, 5, [](int x, int y) { return (x * 3 + y) / 4; }), 1},
        {Striped(1, 9, 4, [](int, int y) { return y; }), 1},
        {Striped(256, 2, 256, [](int x, int) { return x; }), 1},
        {CellImage::Filled(350, 200, A), 1},
    };
    for (const auto& [image, order] : cases) {
        const std::string blob = BinaryTextureSerializer::TrySerialize(image, "").value();
        EXPECT_EQ(Gzip::Decompress(blob)[5], order);
        EXPECT_TRUE(BinaryTextureDeserializer::Deserialize(blob) == image) << image.Width << " x " << image.Height;
    }
}

// With the height patched from 1 to 2 the runs cover only two of four cells. Walking down the
// first column they reach A and B, and the second column stays opaque black.
TEST(PaletteTexture, LeavesUnreachedCellsBlack) {
    const Color32 black{0, 0, 0, 255};
    EXPECT_THAT(ReadStream(Patched(TwoCellsStream, 3, "\x02")).Cells, ElementsAre(A, black, B, black));
}

// Offsets count into TwoCellsStream. A run width of 0x11 is 17 bits, one more than the 16 that the
// longest run needs. 0x1D differs from 0x19 in one bit, which turns the first index from 0 into 2
// when the palette has only 0 and 1.
TEST(PaletteTexture, RefusesDamage) {
    const std::tuple<const char*, size_t, std::string_view> cases[] = {
        {"marker", 0, "\x02"},     {"huge size", 1, "\xFF\xFF\xFF\xFF"},
        {"no width", 1, "\0"sv},   {"too many cells", 1, "\x01"},
        {"order", 5, "\x02"},      {"short palette", 6, "\xFF"},
        {"run width", 14, "\x11"}, {"index outside the palette", 16, "\x1D"},
    };
    for (const auto& [what, offset, patch] : cases)
        EXPECT_THROW(ReadStream(Patched(TwoCellsStream, offset, patch)), BinaryFormatError) << what;
}

TEST(PaintingFile, ReadsAndWritesEveryVersion) {
    PaintingMetadata expected = FirstMetadata;
    std::string block = FirstBlock;
    // Each version appends to the block before it: 2 adds the difficulty, 3 the rarity and its
    // lock flag. The expected metadata therefore grows along with the loop.
    for (char version = 1; version <= 3; ++version) {
        if (version == 2) {
            block += "\x04Hard";
            expected.Difficulty = "Hard";
        } else if (version == 3) {
            block = ThirdBlock;
            expected.Rarity = "Rare";
            expected.LockRarity = true;
        }
        const std::string file = FileOf(version, block);
        EXPECT_EQ(BinaryPaintingDeserializer::TryDeserializeMetadata(file), expected);
        EXPECT_EQ(BinaryPaintingDeserializer::TryDeserializeTexture(file), TwoCells);
        EXPECT_EQ(BinaryPaintingDeserializer::TryDeserializeSize(file), Vector2Int(TwoCells.Width, TwoCells.Height));

        // The blank reward in the block is read as no reward, so writing has to be given the blank
        // again to reproduce the same file.
        PaintingMetadata withBlankReward = expected;
        withBlankReward.Reward = " ";
        EXPECT_EQ(BinaryPaintingSerializer::TrySerialize(withBlankReward, TwoCells, version), file);
    }
}

// Seven bytes for the six empty texts and the flag, and twelve for the index, the scale and the
// segment count.
TEST(PaintingFile, EmptyMetadataTakesNineteenBytes) {
    EXPECT_EQ(Gzip::Decompress(BinaryPaintingSerializer::TrySerialize({}, TwoCells).value()),
              "\x03\0\x13\0\0\0"s + std::string(19, '\0') + TwoCellsStream);
}

TEST(PaintingFile, FailsWhenTheTextureIsRefused) {
    testing::internal::CaptureStderr();
    // One colour more than a palette may hold. The whole file is refused, with one message naming
    // the picture and a second from the container.
    EXPECT_FALSE(
        BinaryPaintingSerializer::TrySerialize(FirstMetadata, Striped(257, 1, 257, [](int x, int) { return x; })));
    EXPECT_THAT(CapturedLines(),
                ElementsAre(HasSubstr("[Owl] Too many colors (Limit: 256)"), HasSubstr("Failed to texture")));
}

TEST(PaintingFile, LogsUnknownVersionsAndDamagedHalves) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(BinaryPaintingDeserializer::TryDeserializeMetadata(FileOf(4, ThirdBlock)));
    EXPECT_FALSE(BinaryPaintingDeserializer::TryDeserializeMetadata("not gzip at all"));
    // The halves are read independently: a broken texture must not cost the metadata.
    const std::string file = FileOf(1, FirstBlock, "broken");
    EXPECT_EQ(BinaryPaintingDeserializer::TryDeserializeMetadata(file), FirstMetadata);
    EXPECT_FALSE(BinaryPaintingDeserializer::TryDeserializeTexture(file));
    EXPECT_THAT(CapturedLines(),
                ElementsAre(HasSubstr("Unsupported format"), HasSubstr("metadata"), HasSubstr("texture")));
}

TEST(PaintingFile, SurvivesTruncationAndRandomDamage) {
    testing::internal::CaptureStderr();
    const CellImage image = Striped(9, 6, 5, [](int x, int y) { return x * y / 3; });
    const std::string content = Gzip::Decompress(BinaryPaintingSerializer::TrySerialize(FirstMetadata, image).value());
    // Stops one byte short of the full content, so each length tried is a real truncation and must
    // be refused.
    for (size_t size = 0; size < content.size(); ++size)
        EXPECT_FALSE(BinaryPaintingDeserializer::TryDeserializeTexture(Gzip::Compress(content.substr(0, size))))
            << size;

    // The fixed seed makes every run try the same damage.
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::string damaged = content;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        const std::string file = Gzip::Compress(damaged);
        BinaryPaintingDeserializer::TryDeserializeMetadata(file);
        // Damage may go unnoticed, for instance in a colour, but the cells must then still match
        // the stated size.
        if (const auto read = BinaryPaintingDeserializer::TryDeserializeTexture(file))
            EXPECT_EQ(std::ssize(read->Cells), read->Width * read->Height);
    }
    // Each truncated file has to leave at least one line in the log.
    EXPECT_GE(CapturedLines().size(), content.size());
}
