/*
 * Makes a glyph's distance field the first time it is asked for and copies it into a shared
 * texture page; later calls find the stored entry. Entries are keyed by the font's address, so a
 * font must stay in place while the atlas is used.
 */
#include "engine/render/text/glyph_atlas.h"

#include "engine/render/text/distance_field.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int PageSide = 1024;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t glyph) {
    // Blank glyphs keep an entry without a page, so they aren't outlined again.
    const auto [found, isNew] = _entries.try_emplace({&font, glyph});
    if (!isNew)
        return found->second;
    const DistanceField field = DistanceField::Of(font.Outline(glyph));
    if (!field.Texels.empty()) {
        const Vector2Int place = Reserve(field.Size);
        _page->WriteBytes(place, field.Size, field.Texels);
        found->second = {_page, Rect::Between(place, place + field.Size), field.Origin};
    }
    return found->second;
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    // The next row starts below the tallest glyph of this one: at x 1000, a glyph 46 wide would
    // reach 1046 and moves down.
    if (_cursor.x + size.x > PageSide)
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (!_page || _cursor.y + size.y > PageSide) {
        // Full pages live on through the entries that refer to them.
        _page = New<Texture>(Vector2Int(PageSide), TextureOptions{.Format = TextureFormat::Red});
        _cursor = {};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

} // namespace Engine
