/*
 * Appends quads to the mesh for the glyphs of a finished layout: letters sample distance fields
 * from the glyph atlas, pictures their sprite's texture. Both public layers walk the same glyphs
 * and send letters through AddLetter, so an outline or shadow lands exactly behind its face. The
 * mesh's last paint is shared state: AddLetter sets a new one only when it differs.
 */
#include "engine/render/text/text_mesh.h"

#include "engine/render/sprite.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/texture.h"
#include "runtime/objects/game_local.h"

namespace Engine {
namespace {

/// In texels: what is kept around a glyph for the pixels that smooth its edge.
constexpr float Fringe = 3;
constexpr float ItalicSlant = 0.2f;
// In ems.
constexpr float UnderlineDrop = 0.17f;
constexpr float UnderlineThickness = 0.06f;

} // namespace

bool TextMesher::IsShown(const TextLayout::Glyph& glyph) const {
    // This counts source characters, not glyphs: 3 shows characters 0 to 2, and 0 shows none.
    return VisibleCharacters < 0 || glyph.Character < VisibleCharacters;
}

Color TextMesher::ColorOf(const TextLayout::Glyph& glyph, Color base) const {
    const std::optional<Color32>& tint = Source.Characters[glyph.Character].Style.Tint;
    // A tint replaces the base colour, but the alphas multiply, so a fading text fades its tinted
    // letters too.
    return tint ? tint->ToColor() * Color{1, 1, 1, base.a} : base;
}

void TextMesher::AddSilhouette(Color color, Vector2 offset, float thickening, float blur) const {
    for (const TextLayout::Glyph& glyph : Layout.Glyphs)
        if (IsShown(glyph) && glyph.Face)
            AddLetter(glyph, color.WithAlpha(ColorOf(glyph, color).a), offset, thickening, blur);
}

void TextMesher::AddFace(Color color) const {
    for (const TextLayout::Glyph& glyph : Layout.Glyphs) {
        // The glyph's middle must lie left of the line's right edge: with the edge at 100 and an
        // advance of 10, a glyph at 94 is underlined and one at 96 is not.
        const bool withinLine = glyph.Position.x < Layout.Lines[glyph.Line].Bounds.Max().x - glyph.Advance / 2;
        if (IsShown(glyph) && withinLine && Source.Characters[glyph.Character].Style.Underline) {
            const Vector2 start = Origin + glyph.Position - Vector2(0, UnderlineDrop * glyph.Size);
            Target.UsePaint({});
            Target.AddQuad({start.x, start.y, glyph.Advance, UnderlineThickness * glyph.Size},
                           Color32::From(ColorOf(glyph, color)));
        }
    }
    for (const TextLayout::Glyph& glyph : Layout.Glyphs) {
        if (IsShown(glyph) && glyph.Face)
            AddLetter(glyph, ColorOf(glyph, color), {}, 0, 0);
        else if (IsShown(glyph))
            AddPicture(glyph, ColorOf(glyph, color).a);
    }
}

void TextMesher::AddLetter(const TextLayout::Glyph& glyph, Color color, Vector2 offset, float thickening,
                           float blur) const {
    const GlyphAtlas::Entry& entry = GameLocal<GlyphAtlas>().Find(*glyph.Face, glyph.Index);
    if (!entry.Page)
        return;
    // The field ends at its reach, and so must the thickening and the blur together.
    constexpr float Room = DistanceField::Reach - 1.5f;
    const float texel = glyph.Size / DistanceField::TexelsPerEm;
    UiPaint paint{.Type = UiPaint::Kind::Glyph, .Source = entry.Page, .Thickening = std::min(thickening / texel, Room)};
    // Thickening takes its share of the room first. With a room of 6, a thickening of 4 and a blur
    // of 3 leave min(3, 2) * 2 = 4.
    paint.Blur = std::min(blur / texel, Room - paint.Thickening) * 2;
    const UiPaint* last = Target.Paints.empty() ? nullptr : &Target.Paints.back();
    if (!last || last->Source != paint.Source || last->Thickening != paint.Thickening || last->Blur != paint.Blur)
        Target.UsePaint(paint);

    const float trim = std::max(DistanceField::Reach - paint.Thickening - paint.Blur / 2 - Fringe, 0.5f);
    const Rect texels = Rect::Between(entry.Texels.Min() + trim, entry.Texels.Max() - trim);
    const Vector2 pen = Origin + glyph.Position + offset;
    // The trim shifts the corner and the texels alike, so the letter stays in place.
    const Vector2 corner = pen + (entry.Origin + trim) * texel;
    Target.AddQuad(Rect::Between(corner, corner + texels.Size() * texel), Color32::From(color), texels);
    // Slants the four vertices just added about the baseline: one 10 above it moves 2 to the
    // right.
    if (Source.Characters[glyph.Character].Style.Italic)
        for (UiVertex& vertex : std::span(Target.Vertices).last(4))
            vertex.Position.x += (vertex.Position.y - pen.y) * ItalicSlant;
}

void TextMesher::AddPicture(const TextLayout::Glyph& glyph, float alpha) const {
    const Ref<Sprite>& sprite = Sprites[Source.Characters[glyph.Character].Sprite];
    if (!sprite)
        return;
    const Vector2 middle(glyph.Advance / 2, (TextLayout::Ascent - TextLayout::Descent) / 2 * glyph.Size);
    const Vector2 centre = Origin + glyph.Position + middle;
    // The longer side fills the advance: a 200 x 100 sprite with an advance of 40 becomes 40 x 20.
    const Vector2 half = sprite->Size() * (glyph.Advance / 2 / std::max(sprite->Size().x, sprite->Size().y));
    Target.UseTexture(sprite->GetTexture());
    Target.AddQuad(Rect::Between(centre - half, centre + half), Color32::From({1, 1, 1, alpha}), sprite->Uv());
}

} // namespace Engine
