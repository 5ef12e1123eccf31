/*
 * Draws the numbers 1 to 100 into a one-channel atlas of distance fields, which NumberAtlas keeps
 * in the game's cache. The font is read once for each of the ten digits. DrawAtlas then builds
 * each number by stamping ready digit fields side by side into its tile, so the digits of a number
 * can share the margins of their fields.
 */
#include "painting/surface/number_atlas.h"

#include "engine/render/text/distance_field.h"
#include "runtime/objects/game_local.h"

namespace TansyBrook {
namespace {

// Shaders/Core/Painting.glsl counts on these two.
constexpr int TilesAcross = 10;
constexpr int TileSize = 80;

constexpr int AtlasSize = TilesAcross * TileSize;
constexpr float TexelsPerEm = TileSize * 0.48f;
/// Between the outlines of neighbouring digits, in texels.
constexpr int DigitGap = 3;

struct AtlasCache {
    Ref<Texture> Atlas;
};

DistanceField DrawDigit(const Font& font, char32_t digit) {
    constexpr float Scale = TexelsPerEm / DistanceField::TexelsPerEm;
    // The outline comes in the font's own units, so Scale brings it to the atlas's size before the
    // field is measured.
    std::vector<Font::Edge> outline = font.Outline(font.Shape({&digit, 1}).at(0).Index);
    for (Font::Edge& edge : outline)
        edge = {edge.From * Scale, edge.To * Scale};
    return DistanceField::Of(outline);
}

/// From the left of one digit's field to the left of the next one's.
int Advance(const DistanceField& digit) {
    // A field has a margin of Reach on both sides of its outline. Taking both away lets
    // neighbouring margins overlap, so that DigitGap alone sets the visible space.
    return digit.Size.x - 2 * DistanceField::Reach - 1 + DigitGap;
}

/// Joins a field to what the tile holds; `corner` is measured from the tile's.
void Stamp(std::vector<uint8_t>& atlas, Vector2Int tile, const DistanceField& field, Vector2Int corner) {
    // Clips the field to its tile, so that a margin never spills into the next number. A corner of
    // (-3, 5) skips the field's first three columns and no rows.
    const Vector2Int first = glm::max(-corner, 0);
    const Vector2Int end = glm::min(field.Size, TileSize - corner);
    const Vector2Int origin = tile * TileSize + corner;
    for (int y = first.y; y < end.y; ++y) {
        const uint8_t* from = &field.Texels[y * field.Size.x + first.x];
        uint8_t* to = &atlas[(origin.y + y) * AtlasSize + origin.x + first.x];
        for (int x = first.x; x < end.x; ++x, ++from, ++to)
            *to = *from > *to ? *from : *to;
    }
}

Ref<Texture> DrawAtlas() {
    FontLibrary fonts;
    std::vector<DistanceField> digits;
    for (char32_t digit = '0'; digit <= '9'; ++digit)
        digits.push_back(DrawDigit(fonts.FontFor(digit, true), digit));
    // Centres the zero's field vertically and gives the other digits the same baseline.
    const int baseline = (TileSize - digits[0].Size.y) / 2 - digits[0].Origin.y;

    std::vector<uint8_t> texels(static_cast<size_t>(AtlasSize) * AtlasSize);
    for (int tile = 0; tile < TilesAcross * TilesAcross; ++tile) {
        const std::string number = std::to_string(tile + 1);
        // The last digit counts with its whole field and the others with their advance, so "100"
        // is two advances and one full width.
        int width = digits[number.back() - '0'].Size.x;
        for (const char digit : number.substr(0, number.size() - 1))
            width += Advance(digits[digit - '0']);

        int left = (TileSize - width) / 2;
        for (const char digit : number) {
            const DistanceField& field = digits[digit - '0'];
            // Number 37 is tile 36, which lands in column 6 of row 3, as IdToColor encodes it.
            Stamp(texels, {tile % TilesAcross, tile / TilesAcross}, field, {left, baseline + field.Origin.y});
            left += Advance(field);
        }
    }
    Ref<Texture> atlas = New<Texture>(Vector2Int(AtlasSize), TextureOptions{.Format = TextureFormat::Red});
    atlas->WriteBytes({0, 0}, atlas->Size(), texels);
    return atlas;
}

} // namespace

Ref<Texture> NumberAtlas() {
    Ref<Texture>& atlas = GameLocal<AtlasCache>().Atlas;
    if (!atlas)
        atlas = DrawAtlas();
    return atlas;
}

} // namespace TansyBrook
