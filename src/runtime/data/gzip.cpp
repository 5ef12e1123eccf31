/*
 * Compresses byte strings into gzip streams and expands them again through zlib. In both
 * directions zlib reads the caller's bytes in place and writes into a std::string that is first
 * grown and then cut back to what zlib filled. Decompress and DecompressPrefix share Inflater,
 * which keeps its place in the stream from one Read to the next.
 */
#include "runtime/data/gzip.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Engine::Gzip {
namespace {

/// The largest window; adding 16 selects the gzip wrapper.
constexpr int WindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr size_t ChunkSize = 64 << 10;

// zlib counts buffer bytes in uInt, which can be narrower than size_t. Throwing here keeps the
// cast from silently dropping the high bits.
uInt BufferSize(size_t size) {
    if (size > std::numeric_limits<uInt>::max())
        throw GzipError("The data is too large for gzip");
    return static_cast<uInt>(size);
}

// The stream points into `input`, so those bytes must stay alive while it is in use. The fields
// not named are zero, which makes zlib use its default allocator.
z_stream StreamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = BufferSize(input.size())};
}

/// Grows `bytes` by `size` and points the stream's output at the new room.
void AddOutputRoom(z_stream& stream, std::string& bytes, size_t size) {
    stream.avail_out = BufferSize(size);
    bytes.resize(bytes.size() + size);
    // Taken only after the resize, which may move the buffer. With 10 bytes present and 5 added,
    // output starts at offset 10.
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + bytes.size() - size);
}

} // namespace

// Kept on the heap because zlib's internal state points back at the z_stream, which therefore must
// not move once inflateInit2 has run.
struct Inflater::State {
    z_stream Stream;
    bool HasEnded = false;
};

Inflater::Inflater(std::string_view compressed) : _state(std::make_unique<State>(State{StreamOver(compressed)})) {
    if (inflateInit2(&_state->Stream, WindowBits) != Z_OK)
        throw GzipError("Cannot start decompressing");
}

Inflater::~Inflater() {
    inflateEnd(&_state->Stream);
}

std::string Inflater::Read(size_t count) {
    z_stream& stream = _state->Stream;
    std::string bytes;
    while (bytes.size() < count && !_state->HasEnded) {
        // Room grows by at most 64 KiB a turn, so a huge `count` costs no memory until data fills
        // it. Read(100000) asks for 65536 bytes, then for the 34464 still wanted.
        AddOutputRoom(stream, bytes, std::min(count - bytes.size(), ChunkSize));
        const int result = inflate(&stream, Z_NO_FLUSH);
        bytes.resize(bytes.size() - stream.avail_out);
        _state->HasEnded = result == Z_STREAM_END;
        // Input that runs out makes inflate stop without progress and without a message, hence the
        // fallback text.
        if (result != Z_OK && !_state->HasEnded)
            throw GzipError(fmt::format("Damaged gzip data: {}", stream.msg ? stream.msg : "it ends too early"));
    }
    return bytes;
}

std::string Compress(std::string_view bytes, int level) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, level, Z_DEFLATED, WindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw GzipError("Cannot start compressing");
    // Made only once deflateInit2 has succeeded, so that deflateEnd runs on every way out, the
    // throws included.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> guard(&stream, deflateEnd);

    std::string compressed;
    // deflateBound gives the worst case, so one deflate call with Z_FINISH can write the whole
    // stream.
    AddOutputRoom(stream, compressed, deflateBound(&stream, bytes.size()));
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw GzipError("Cannot compress");
    compressed.resize(stream.total_out);
    return compressed;
}

std::string Decompress(std::string_view compressed, size_t limit) {
    Inflater inflater(compressed);
    std::string bytes = inflater.Read(limit);
    // Asking for one more byte tells data of exactly `limit` bytes from longer data. It also
    // drives the stream to its end, and so to the checksum, when the first Read stopped just short
    // of it.
    if (!inflater.Read(1).empty())
        throw GzipError(fmt::format("The gzip data expands to more than {} bytes", limit));
    return bytes;
}

std::string DecompressPrefix(std::string_view compressed, size_t count) {
    // Damage beyond the bytes that had to be expanded goes unnoticed.
    return Inflater(compressed).Read(count);
}

bool HasSignature(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

} // namespace Engine::Gzip
