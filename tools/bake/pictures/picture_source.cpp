/*
 * Loads a picture file into cells, choosing the route by the extension in either case. A PNG is
 * decoded to a Bitmap and passed to CellsFrom; an SVG is rasterized to a Bitmap, goes the same
 * way, and has its text parsed a second time for the root attributes. Stray colours are merged for
 * an SVG only.
 */
#include "bake/pictures/picture_source.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL_image.h>
#include <fmt/format.h>
#include <glib.h>

#include "bake/art/bitmap.h"
#include "bake/pictures/picture_colors.h"
#include "catalogue/formats/palette_texture.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

// The function is part of the type, so an owner is built from the bare pointer with no deleter to
// pass.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

Bitmap DecodePng(const std::string& bytes) {
    using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
    // The stream reads straight from the bytes without copying them. The argument 1 has SDL close
    // the stream, even when decoding fails.
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    // Whatever layout the PNG has, this gives four bytes a pixel in the order R, G, B, A. A failed
    // decode is passed on as null, so one check covers both steps.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        throw std::runtime_error(fmt::format("not a readable PNG ({})", SDL_GetError()));
    Bitmap bitmap(rgba->w, rgba->h);
    // Rows are copied one at a time because a surface's pitch may be larger than its width in
    // bytes.
    for (int y = 0; y < bitmap.Height; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch,
                    bitmap.Width * sizeof(Color32));
    return bitmap;
}

CellImage CellsFrom(const Bitmap& bitmap) {
    if (!IsStorableTextureSize(bitmap.Width, bitmap.Height))
        throw std::runtime_error(fmt::format("{} x {} cells is too large for a picture", bitmap.Width, bitmap.Height));
    CellImage image = CellImage::Filled(bitmap.Width, bitmap.Height, CellImage::Empty);
    // Rows are flipped: in a picture 10 cells high, cell row 0 comes from bitmap row 9. Alpha 128
    // and above becomes 255; anything lower leaves the cell empty.
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (const Color32 pixel = bitmap.At(x, image.Height - 1 - y); pixel.a >= 128)
                image.At(x, y) = {pixel.r, pixel.g, pixel.b, 255};
    return image;
}

std::map<std::string, std::string> RootAttributes(const std::string& xml) {
    using Attributes = std::map<std::string, std::string>;
    const GMarkupParser parser{.start_element = [](GMarkupParseContext*, const char*, const char** names,
                                                   const char** values, void* attributes, GError** error) {
        for (; *names; ++names, ++values)
            static_cast<Attributes*>(attributes)->emplace(*names, *values);
        // Setting an error is how a handler halts the parser; without it the attributes of child
        // elements would be added to the map too.
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "stop after the root");
    }};
    Attributes attributes;
    const Owned<GMarkupParseContext, g_markup_parse_context_free> context(
        g_markup_parse_context_new(&parser, {}, &attributes, nullptr));
    const std::string_view markup = WithoutByteOrderMark(xml);
    // The result is ignored because the error raised on purpose makes this call fail even for a
    // good file.
    g_markup_parse_context_parse(context.get(), markup.data(), static_cast<gssize>(markup.size()), nullptr);
    return attributes;
}

} // namespace

PictureSource PictureSource::Load(const std::filesystem::path& file) {
    const std::string extension = ToLower(file.extension().string());
    if (extension == ".png")
        return {CellsFrom(DecodePng(ReadFile(file)))};
    if (extension != ".svg")
        throw std::runtime_error("a picture must be a .png or an .svg file");
    const std::string svg = ReadFile(file);
    PictureSource source{CellsFrom(RasterizeSvg(svg, SvgEdges::Crisp)), RootAttributes(svg)};
    MergeStrayColors(source.Image);
    return source;
}

} // namespace TansyBrook
