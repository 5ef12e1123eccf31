#pragma once

#include <map>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {

class Font;
class Texture;

/// The distance fields of the glyphs drawn so far, packed in rows into as many pages as they need.
class GlyphAtlas {
public:
    struct Entry {
        /// None for a glyph with nothing to draw.
        Ref<Texture> Page;
        Rect Texels;
        /// Where the lower left of `Texels` lies from the glyph's origin, in texels.
        Vector2 Origin;
    };

    const Entry& Find(const Font& font, uint32_t glyph);

private:
    Vector2Int Reserve(Vector2Int size);

    std::map<std::pair<const Font*, uint32_t>, Entry> _entries;
    Ref<Texture> _page;
    Vector2Int _cursor;
    int _rowHeight = 0;
};

} // namespace Engine
