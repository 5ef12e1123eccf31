/*
 * Turns SVG text into pixels with librsvg and cairo, fills in the color of transparent pixels, and
 * encodes the result as PNG. Rasterizing gives colors that are not multiplied by alpha, with the
 * top row first, and the two later steps work on that form. Bleeding changes color only where
 * alpha is 0, so it leaves the visible picture as it was.
 */
#include "bake/art/bitmap.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "engine/render/mip_levels.h"
#include "engine/render/pixmap.h"
#include "engine/render/png_strips.h"

namespace TansyBrook {

namespace {

constexpr int MaxSide = 4096;

// Takes over the error, which must not be null. The exception copies the message before the owner
// frees it.
[[noreturn]] void Throw(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw std::runtime_error(g_strstrip(error->message));
}

// Undoes cairo's premultiplied alpha, rounding to the nearest value: a channel of 64 under an
// alpha of 128 gives (64 * 255 + 64) / 128 = 128. An alpha of 0 returns early, as it would divide
// by zero.
Color32 Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Visits the block of 3 by 3 pixels around the index, cut off at the bitmap's edges. The pixel
// itself is visited too, so callers must tell it apart by its state.
template <class Visit>
void ForNeighbors(const Bitmap& bitmap, int index, Visit visit) {
    const int x = index % bitmap.Width;
    const int y = index / bitmap.Width;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.Height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.Width - 1); ++column)
            visit(row * bitmap.Width + column);
}

} // namespace

Bitmap RasterizeSvg(std::string_view svg, SvgEdges edges) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document)
        Throw(error);

    // The size is checked before anything is allocated, and since both bounds are whole numbers,
    // rounding below cannot leave the range. The same rectangle, at 0, 0, is what the document is
    // rendered into.
    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height) ||
        std::min(viewport.width, viewport.height) < 1 || std::max(viewport.width, viewport.height) > MaxSide)
        throw std::runtime_error(fmt::format("the svg element needs a width and a height of 1 to {} pixels", MaxSide));

    Bitmap bitmap(std::lround(viewport.width), std::lround(viewport.height));
    // Cairo draws straight into this vector, so it is declared before the surface and the context
    // and outlives both. Its zeros are the transparent background.
    std::vector<uint32_t> argb(bitmap.Pixels.size());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.Width, bitmap.Height, bitmap.Width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    if (edges == SvgEdges::Crisp) {
        // Shapes obey the style sheet, clip paths the context.
        constexpr std::string_view Style = "* { shape-rendering: crispEdges !important; }";
        // Has to come before rendering; the important mark lets it win over what the document's
        // own shapes ask for.
        rsvg_handle_set_stylesheet(document.get(), reinterpret_cast<const guint8*>(Style.data()), Style.size(),
                                   nullptr);
        cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
    }
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        Throw(error);
    // Cairo may hold back drawing until a flush, so the pixels are read only after it.
    cairo_surface_flush(surface.get());
    std::transform(argb.begin(), argb.end(), bitmap.Pixels.begin(), Unpremultiply);
    return bitmap;
}

// Works outward in rings from the pixels that have any alpha. A bitmap without such pixels has no
// first ring and stays unchanged.
void BleedColors(Bitmap& bitmap) {
    // Queued means found for the next ring but not colored yet. It keeps a pixel from being queued
    // twice and from being averaged before it has a color.
    enum class State : uint8_t { Blank, Queued, Colored };
    std::vector<State> states(bitmap.Pixels.size(), State::Blank);
    std::vector<int> ring;
    for (int index = 0; index < std::ssize(bitmap.Pixels); ++index)
        if (bitmap.Pixels[index].a > 0)
            ring.push_back(index);

    while (!ring.empty()) {
        for (const int index : ring)
            states[index] = State::Colored;
        std::vector<int> next;
        for (const int index : ring) {
            ForNeighbors(bitmap, index, [&](int neighbor) {
                if (states[neighbor] == State::Blank) {
                    states[neighbor] = State::Queued;
                    next.push_back(neighbor);
                }
            });
        }
        // The new pixels turn Colored only in the next round, so a ring takes its colors from
        // earlier rings alone and the order within it does not matter.
        for (const int index : next) {
            glm::ivec4 sum(0);
            ForNeighbors(bitmap, index, [&](int neighbor) {
                if (const Color32 color = bitmap.Pixels[neighbor]; states[neighbor] == State::Colored)
                    sum += glm::ivec4(color.r, color.g, color.b, 1);
            });
            // The fourth component counts the colored neighbors and is at least 1, because one of
            // them queued this pixel. Reds of 200 and 100 sum to 300 and give 150; alpha stays 0.
            const glm::u8vec4 mean(sum / sum.w);
            bitmap.Pixels[index] = {mean.r, mean.g, mean.b, 0};
        }
        ring = std::move(next);
    }
}

std::string EncodePng(const Bitmap& bitmap) {
    const Vector2Int size(bitmap.Width, bitmap.Height);
    // The size alone decides whether a halved level is added to this; otherwise the plain PNG is
    // the result.
    std::string png = Engine::EncodePng(size, bitmap.Pixels, RowOrder::TopFirst);
    if (!MayBeHeldHalved(size))
        return png;
    // A window that shows the art at half its size or less inflates only this.
    return WithHalvedLevel(png, Engine::EncodePng(size / 2, HalveLevel(bitmap.Pixels, size), RowOrder::TopFirst));
}

} // namespace TansyBrook
