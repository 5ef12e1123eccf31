/*
 * Decodes PNG files strip by strip, and walks their chunks without decoding to check them or to
 * carry a smaller PNG inside. Decoding pulls rows from libpng through RowReader, from the top of
 * the picture down, and hands each strip to the receiver. The other functions share VisitChunks,
 * which stops at the first damaged chunk, so reaching IEND proves that each chunk up to it is
 * intact.
 */
#include "engine/render/png_strips.h"

#include <csetjmp>
#include <stdexcept>
#include <utility>

#include <png.h>
#include <zlib.h>

#include "engine/render/pixmap.h"

namespace Engine {
namespace {

constexpr int StripRows = 32;
constexpr size_t SignatureBytes = 8, LengthBytes = 4, TypeBytes = 4, ChecksumBytes = 4;
constexpr size_t FrameBytes = LengthBytes + TypeBytes + ChecksumBytes;
/// Ancillary and private, and not to be copied by an editor that changes the picture, which would leave it stale.
constexpr std::string_view HalvedType = "haLF";

/// Eight bits for each of four channels, and not interlaced: as the baker writes them.
bool IsPlainRgba(std::string_view bytes) {
    // SizeOfPng must have accepted the bytes first: it guarantees the 24 that substr skips, which
    // would throw on fewer. The layout holds zeros, so its length is given explicitly.
    constexpr size_t LayoutOffset = 24;
    constexpr char Layout[] = {8, PNG_COLOR_TYPE_RGBA, 0, 0, PNG_INTERLACE_NONE};
    return bytes.substr(LayoutOffset).starts_with({Layout, sizeof Layout});
}

class RowReader {
public:
    explicit RowReader(std::string_view bytes) : _unread(bytes) { png_set_read_fn(_png, &_unread, Feed); }
    // libpng keeps the address of _unread, and the destructor frees its structs, so a copy would
    // read through the other's view and free twice.
    RowReader(const RowReader&) = delete;
    ~RowReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

    /// The rows come from the top.
    void ReadNext(Color32* row) {
        // libpng reports errors by jumping here, where they become an exception. The target is set
        // anew in each call, since it dies with the call that set it; the header is read here
        // rather than in the constructor so that its errors have a target too.
        if (setjmp(png_jmpbuf(_png)))
            throw std::runtime_error("Not a usable image");
        if (!std::exchange(_hasBegun, true))
            png_read_info(_png, _info);
        png_read_row(_png, reinterpret_cast<png_bytep>(row), nullptr);
    }

private:
    static void Feed(png_structp png, png_bytep buffer, size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        // png_error does not return, so the view advances only after a full read.
        if (unread.copy(reinterpret_cast<char*>(buffer), count) < count)
            png_error(png, "the file ends too early");
        unread.remove_prefix(count);
    }

    std::string_view _unread;
    // _info is made from _png, so it must stay declared after it.
    png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop _info = png_create_info_struct(_png);
    bool _hasBegun = false;
};

/// Calls `visit(type, data)` for each chunk, from the first, until it returns true or the file ends; gives up where a
/// chunk's length or checksum does not hold. Returns whether `visit` returned true.
template <typename Visit>
bool VisitChunks(std::string_view bytes, Visit&& visit) {
    for (size_t at = SignatureBytes; at + FrameBytes <= bytes.size();) {
        const auto* chunk = reinterpret_cast<png_const_bytep>(&bytes[at]);
        const size_t length = png_get_uint_32(chunk);
        // The length is checked first, which keeps the checksum's read within the bytes. The
        // checksum covers the type and the data but not the length.
        if (length > bytes.size() - at - FrameBytes || crc32_z(0, chunk + LengthBytes, TypeBytes + length) !=
                                                           png_get_uint_32(chunk + LengthBytes + TypeBytes + length))
            break;
        if (visit(bytes.substr(at + LengthBytes, TypeBytes), bytes.substr(at + LengthBytes + TypeBytes, length)))
            return true;
        // A chunk with 13 bytes of data at 8 is followed by one at 8 + 12 + 13 = 33.
        at += FrameBytes + length;
    }
    return false;
}

} // namespace

void DecodePngInStrips(std::string_view bytes, const StripReceiver& receive) {
    const Vector2Int size = Pixmap::SizeOfPng(bytes);
    // Other layouts arrive as a single strip with all rows, so a receiver must not count on at
    // most StripRows.
    if (!IsPlainRgba(bytes))
        return receive(0, Pixmap::Decode(bytes).Pixels);
    RowReader reader(bytes);
    Pixmap strip = Pixmap::Filled({size.x, StripRows}, {});
    // A height of 70 gives strips from rows 38, 6 and 0, the last with 6 rows. Each is filled from
    // its top row down, and the next overwrites it, so the receiver may not keep the span.
    for (int top = size.y; top > 0; top -= StripRows) {
        const int rows = std::min(top, StripRows);
        for (int row = rows - 1; row >= 0; --row)
            reader.ReadNext(&strip.Pixels[strip.IndexOf(0, row)]);
        receive(top - rows, std::span(strip.Pixels).first(size_t(rows) * size.x));
    }
}

void CheckPngIsWhole(std::string_view bytes) {
    if (!VisitChunks(bytes, [](std::string_view type, std::string_view) { return type == "IEND"; }))
        throw std::runtime_error("Not a usable image");
}

std::string WithHalvedLevel(std::string_view bytes, std::string_view halved) {
    // The chunk goes where the end's begins.
    size_t end = 0;
    if (!VisitChunks(bytes, [&](std::string_view type, std::string_view) {
            // The type follows the chunk's length field, so stepping back over that gives the
            // chunk's start; the last value stored is that of IEND.
            end = size_t(type.data() - bytes.data()) - LengthBytes;
            return type == "IEND";
        }))
        throw std::runtime_error("Not a usable image");
    std::string chunk(LengthBytes, '\0');
    png_save_uint_32(reinterpret_cast<png_bytep>(chunk.data()), png_uint_32(halved.size()));
    chunk += HalvedType;
    chunk += halved;
    std::string checksum(ChecksumBytes, '\0');
    png_save_uint_32(
        reinterpret_cast<png_bytep>(checksum.data()),
        png_uint_32(crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data() + LengthBytes), TypeBytes + halved.size())));
    return std::string(bytes.substr(0, end)) + chunk + checksum + std::string(bytes.substr(end));
}

std::string_view HalvedLevelOf(std::string_view bytes) {
    std::string_view found;
    // The result points into the file's bytes, which must outlive it. It is empty when the walk
    // meets IEND or damage first.
    VisitChunks(bytes, [&](std::string_view type, std::string_view data) {
        if (type == HalvedType)
            found = data;
        return type == HalvedType || type == "IEND";
    });
    return found;
}

} // namespace Engine
