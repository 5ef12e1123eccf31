/*
 * Compresses texts in memory and reads them back whole, as a prefix and in pieces, then damages
 * the compressed bytes and expects GzipError.
 */
#include "runtime/data/gzip.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Gzip, ExpandsWholeOrInPiecesWithinALimit) {
    std::string bytes;
    for (int i = 0; i < 40'000; ++i)
        bytes += std::to_string(i);
    const std::string compressed = Gzip::Compress(bytes);

    EXPECT_EQ(Gzip::Decompress(compressed, bytes.size()), bytes);
    // The limit counts expanded bytes: the exact size passes, one less throws instead of returning
    // a shortened text.
    EXPECT_THROW(Gzip::Decompress(compressed, bytes.size() - 1), GzipError);
    EXPECT_EQ(Gzip::DecompressPrefix(compressed.substr(0, 500), 12), "012345678910");
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");

    Gzip::Inflater inflater(compressed);
    EXPECT_EQ(inflater.Read(3), "012");
    EXPECT_EQ(inflater.Read(SIZE_MAX), bytes.substr(3));
}

TEST(Gzip, NoticesEveryCutAndABadChecksum) {
    std::string compressed = Gzip::Compress("tansy tansy tansy");
    for (size_t size = 0; size < compressed.size(); ++size)
        EXPECT_THROW(Gzip::Decompress(compressed.substr(0, size)), GzipError) << size;
    // The stream ends with a four-byte checksum and a four-byte length, so the fifth byte from the
    // end belongs to the checksum.
    compressed[compressed.size() - 5] ^= 1;
    EXPECT_THROW(Gzip::Decompress(compressed), GzipError);
}

} // namespace
} // namespace Engine
