/*
 * Converts between encoded image files and RGBA pixels in memory. PNG files and SDL surfaces start
 * at the top row and a Pixmap at the bottom one, so Decode flips the rows as it copies them, while
 * EncodePng has libpng flip them through the stride's sign. Failures of SDL and libpng surface as
 * exceptions.
 */
#include "engine/render/pixmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int LargestSide = 16384;

Surface Checked(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(fmt::format("Not a usable image: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

/// Surfaces store their top row first.
void* RowOf(const Surface& surface, int y) {
    // Here y counts from the bottom: in a surface 10 rows high, y = 0 gives stored row 9. The
    // pitch is in bytes and may exceed the row's pixels, so rows are copied one by one.
    return static_cast<char*>(surface->pixels) + size_t(surface->h - 1 - y) * surface->pitch;
}

} // namespace

Pixmap Pixmap::Filled(Vector2Int size, Color32 color) {
    if (size.x < 1 || size.y < 1 || size.x > LargestSide || size.y > LargestSide)
        throw std::invalid_argument(fmt::format("An image cannot be {} x {} pixels", size.x, size.y));
    return {size, std::vector(size_t(size.x) * size.y, color)};
}

Pixmap Pixmap::Decode(std::string_view bytes) {
    const Surface file = Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true));
    const Surface surface = Checked(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Pixmap result = Filled({surface->w, surface->h}, {});
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&result.Pixels[result.IndexOf(0, y)], RowOf(surface, y), surface->w * sizeof(Color32));
    return result;
}

Vector2Int Pixmap::SizeOfPng(std::string_view bytes) {
    // The signature takes 8 bytes, then the first chunk's length and type 4 each, so the width
    // lies at 16 and the height at 20, both big-endian.
    constexpr size_t SizeOffset = 16;
    uint32_t size[2];
    static_assert(SizeOffset + sizeof size == PngSizeBytes);
    if (!bytes.starts_with("\x89PNG") || bytes.size() < SizeOffset + sizeof size)
        throw std::runtime_error("Not a PNG image");
    std::memcpy(size, &bytes[SizeOffset], sizeof size);
    return {SDL_SwapBE32(size[0]), SDL_SwapBE32(size[1])};
}

std::string Pixmap::EncodePng() const {
    return Engine::EncodePng(Size, Pixels, RowOrder::BottomFirst);
}

size_t Pixmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= Size.x || y >= Size.y)
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside an image of {} x {}", x, y, Size.x, Size.y));
    return x + size_t(y) * Size.x;
}

std::string EncodePng(Vector2Int size, const std::vector<Color32>& pixels, RowOrder order) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(size.x),
                    .height = png_uint_32(size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A negative stride tells libpng that the buffer starts with the bottom row: a width of 100
    // gives 400 or -400. The pointer passed is the buffer's start either way.
    const int stride = int(PNG_IMAGE_ROW_STRIDE(image)) * (order == RowOrder::TopFirst ? 1 : -1);
    // This is an upper bound, so one write is enough; the call then sets the length to what it
    // used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels.data(), stride, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(length);
    return bytes;
}

} // namespace Engine
