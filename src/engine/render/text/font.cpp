/*
 * Opens each font file twice, with HarfBuzz to choose and place glyphs and with FreeType to look
 * up characters and read outlines. Both number the glyphs of a file alike, so an index from
 * shaping can be passed on to get the outline. Font units are divided by the units per em on the
 * way out. The library owns the fonts and hands out references that last as long as it does.
 */
#include "engine/render/text/font.h"

#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Engine {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/truetype";
/// Regular and bold, in order of preference.
constexpr std::string_view FontFiles[][2] = {
    {"comfortaa/Comfortaa-Regular.ttf", "comfortaa/Comfortaa-Bold.ttf"},
    {"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf"},
    {"noto/NotoSansSymbols-Regular.ttf", "noto/NotoSansSymbols-Bold.ttf"},
    {"noto/NotoSansSymbols2-Regular.ttf", "noto/NotoSansSymbols2-Regular.ttf"}};

/// Collects an outline as straight edges.
struct Pen {
    // Straight edges per curve, whatever its length.
    static constexpr int CurveSteps = 6;

    float Scale = 1;
    Vector2 At;
    std::vector<Font::Edge> Edges;

    Vector2 Point(const FT_Vector* point) const { return {point->x * Scale, point->y * Scale}; }

    // Drops edges without length, so a contour that already ends at its start gains no empty one.
    void LineTo(Vector2 to) {
        if (to != At)
            Edges.push_back({At, to});
        At = to;
    }

    /// Follows the Bezier curve that starts at the pen and has these further control points.
    template <class... Points>
    void CurveTo(Points... controls) {
        // Kept apart because LineTo moves the pen at each step.
        const Vector2 start = At;
        for (int step = 1; step <= CurveSteps; ++step) {
            // De Casteljau's method: neighbours are blended until one point is left. Halfway along
            // (0, 0), (1, 2), (2, 0) come (0.5, 1) and (1.5, 1), then (1, 1). The blending
            // overwrites the points, so each step starts from fresh ones.
            std::array points{start, Point(controls)...};
            for (size_t count = points.size() - 1; count > 0; --count)
                for (size_t i = 0; i < count; ++i)
                    points[i] = glm::mix(points[i], points[i + 1], float(step) / CurveSteps);
            LineTo(points[0]);
        }
    }
};

// FreeType calls these for each part of an outline and closes each contour itself. A return value
// other than 0 would stop it early.
constexpr FT_Outline_Funcs PenStrokes{
    .move_to =
        [](const FT_Vector* to, void* pen) {
            static_cast<Pen*>(pen)->At = static_cast<Pen*>(pen)->Point(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* pen) {
            static_cast<Pen*>(pen)->LineTo(static_cast<Pen*>(pen)->Point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* pen) {
            static_cast<Pen*>(pen)->CurveTo(control, to);
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* pen) {
            static_cast<Pen*>(pen)->CurveTo(first, second, to);
            return 0;
        }};

} // namespace

Font::Font(FT_LibraryRec_* library, const std::filesystem::path& file) {
    if (FT_New_Face(library, file.c_str(), 0, &_face) != 0)
        throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
    // The font keeps its own reference to the face, and the face to the blob, so both can be
    // released here at once.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    _shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

bool Font::Has(char32_t code) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(_face, code) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // The guess below fills in only what is still unset, here the script. Without a language it
    // would take the one of the process's locale, and shaping could differ between machines.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures each letter can be revealed, spaced and given a caret by itself.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // HarfBuzz measures in font units unless given a scale: at 1000 units per em an advance of 600
    // becomes 0.6.
    const float scale = 1.0f / _face->units_per_EM;
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint,
                          int(infos[i].cluster),
                          positions[i].x_advance * scale,
                          {positions[i].x_offset * scale, positions[i].y_offset * scale}});
    return glyphs;
}

std::vector<Font::Edge> Font::Outline(uint32_t glyph) const {
    Pen pen{.Scale = 1.0f / _face->units_per_EM};
    // Unscaled loading gives font units without hinting. A glyph that fails to load yields no
    // edges, just like a blank one.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&_face->glyph->outline, &PenStrokes, &pen);
    return std::move(pen.Edges);
}

FontLibrary::FontLibrary() {
    static_assert(std::size(FontFiles) == FamilyCount);
    if (FT_Init_FreeType(&_library) != 0)
        throw std::runtime_error("Cannot start FreeType");
}

FontLibrary::~FontLibrary() {
    // Closing FreeType also frees any faces still open, so the fonts must release theirs first.
    // Left to the member's own destructor, that would come too late.
    _fonts = {};
    FT_Done_FreeType(_library);
}

const Font& FontLibrary::FontFor(char32_t code, bool bold) {
    // Spaces and control characters go straight to the main font, so a line break doesn't open the
    // fallback files one after another.
    for (size_t family = 0; family < FamilyCount && code > ' '; ++family)
        if (const Font& font = Open(family, bold); font.Has(code))
            return font;
    return Open(0, bold);
}

const Font& FontLibrary::Open(size_t family, bool bold) {
    auto& font = _fonts[family][bold];
    // If opening throws, the slot stays empty and the next call tries again.
    if (!font)
        font = std::make_unique<Font>(_library, std::filesystem::path(FontFolder) / FontFiles[family][bold]);
    return *font;
}

} // namespace Engine
