/*
 * Shapes the text once, lays it out on demand and builds the mesh from the result. Shaped() holds
 * the glyphs together with three cached layouts, for the drawn rectangle, the unwrapped width and
 * the height at the current width, so measuring does not push out the layout being drawn. Links,
 * carets and the mesh all read the drawn layout, whose origin is the top left corner with y
 * pointing up, so points are shifted by TopLeft() on the way in or out.
 */
#include "engine/ui/graphics/text.h"

#include <unicode/unistr.h>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

DESCRIBE(Text, Graphic) {
    type.AddAccessor(
        "Text", [](Text& self) { return self.GetText(); }, [](Text& self, std::string& text) { self.SetText(text); });
    ACCESSOR(RichText);
    ACCESSOR(Bold);
    ACCESSOR(Italic);
    ACCESSOR(FontSize);
    ACCESSOR(MinFontSize);
    ACCESSOR(LetterSpacing);
    ACCESSOR(LineSpacing);
    ACCESSOR(Alignment);
    ACCESSOR(Wrap);
    ACCESSOR(Ellipsis);
    ACCESSOR(OutlineWidth);
    ACCESSOR(OutlineColor);
    ACCESSOR(ShadowColor);
    ACCESSOR(ShadowOffset);
    ACCESSOR(ShadowBlur);
    ACCESSOR(MaxVisibleCharacters);
}

Text::Text() {
    SetRaycastTarget(false);
}

void Text::Validate() const {
    // Loads the sprites named in rich text and drops the results, without the guard that Shaped()
    // puts round each load.
    if (_richText)
        for (const std::string& key : StyledText::Rich(_text, _fontSize).Sprites)
            Assets::Current().Load<Sprite>(key);
}

const ShapedText& Text::Shaped() {
    if (!_shaped) {
        const TextStyle style{.Bold = _bold, .Italic = _italic};
        StyledText styled = _richText ? StyledText::Rich(_text, _fontSize, style) : StyledText::Plain(_text, style);
        // Sized in advance, so each sprite keeps the index it has in the styled text even if
        // another slot stays empty. The keys are read here because `styled` is moved away below.
        std::vector<Ref<Sprite>> sprites(styled.Sprites.size());
        for (size_t index = 0; index < sprites.size(); ++index)
            Console::Guard([&] { sprites[index] = Assets::Current().Load<Sprite>(styled.Sprites[index]); });
        _sprites = std::move(sprites);
        // A new Shaping starts with fresh caches, so no layout outlives the glyphs it was made
        // from.
        _shaped = Shaping{ShapedText(std::move(styled), GameLocal<FontLibrary>(), _letterSpacing)};
    }
    return _shaped->Glyphs;
}

const TextLayout& Text::LayoutIn(const TextFrame& frame, CachedLayout Shaping::* cache) {
    // Must come first, as it creates the `_shaped` that the next line reaches into.
    const ShapedText& shaped = Shaped();
    CachedLayout& cached = *_shaped.*cache;
    // Each cache remembers one frame. Asking for another overwrites the result, and with it what
    // an earlier reference to that cache shows.
    if (cached.Frame != frame)
        cached = {frame, shaped.Layout(frame)};
    return cached.Result;
}

TextFrame Text::FrameOf(Vector2 size) const {
    return {.Size = size, .FontSize = _fontSize, .LineSpacing = _lineSpacing, .Wrap = _wrap};
}

const TextLayout& Text::Layout() {
    TextFrame frame = FrameOf(Node()->Size());
    frame.MinFontSize = _minFontSize;
    // The alignments run in rows of three from the top left, so their order matters here: Right is
    // 5, which gives column 2 and row 1, and so (1, 0.5).
    frame.Alignment = Vector2(int(_alignment) % 3, int(_alignment) / 3) * 0.5f;
    frame.Ellipsis = _ellipsis;
    return LayoutIn(frame, &Shaping::InRectangle);
}

float Text::PreferredWidth() {
    return LayoutIn(FrameOf(Vector2(TextFrame::Unbounded)), &Shaping::Unwrapped).Size.x;
}

float Text::PreferredHeight() {
    // Depends on the node's present width, so a narrower node can wrap into more lines and ask for
    // more height.
    return LayoutIn(FrameOf({Node()->Size().x, TextFrame::Unbounded}), &Shaping::AtWidth).Size.y;
}

Vector2 Text::TopLeft() const {
    const Rect area = Node()->LocalRect();
    return {area.x, area.y + area.height};
}

std::string Text::PlainText() {
    icu::UnicodeString text;
    // Inline sprites have no text of their own and are left out, so positions in the result can
    // differ from character indices.
    for (const StyledText::Character& character : Styled().Characters)
        if (character.Sprite < 0)
            text.append(UChar32(character.Code));
    std::string result;
    return text.toUTF8String(result);
}

std::optional<std::string> Text::LinkAt(Vector2 point) {
    const TextLayout& layout = Layout();
    for (const TextLayout::Glyph& glyph : layout.Glyphs) {
        const int link = Styled().Characters[glyph.Character].Style.Link;
        const Rect& line = layout.Lines[glyph.Line].Bounds;
        // The hit area is the glyph's advance by the full height of its line, so gaps above and
        // below small letters still count.
        if (link >= 0 && Rect{glyph.Position.x, line.y, glyph.Advance, line.height}.Contains(point - TopLeft()))
            return Styled().Links[link];
    }
    return std::nullopt;
}

Rect Text::CaretAt(int character) {
    const TextLayout& layout = Layout();
    // Searching back from the last line puts an index beyond the end of the text on that line.
    int line = int(layout.Lines.size()) - 1;
    while (line > 0 && layout.Lines[line].FirstCharacter > character)
        --line;
    Rect caret = layout.Lines[line].Bounds;
    // The caret starts at the line's left edge and moves to the right edge of the last glyph
    // before `character`; at the start of a line it stays put.
    for (const TextLayout::Glyph& glyph : layout.Glyphs)
        if (glyph.Line == line && glyph.Character < character)
            caret.x = glyph.Position.x + glyph.Advance;
    return {caret.x + TopLeft().x, caret.y + TopLeft().y, 0, caret.height};
}

int Text::CaretNear(Vector2 point) {
    const TextLayout& layout = Layout();
    point -= TopLeft();
    const int last = int(layout.Lines.size()) - 1;
    int line = 0;
    // Bounds.y is a line's lower edge. Points above the text stay on the first line, and points
    // below it end on the last.
    while (line < last && point.y < layout.Lines[line].Bounds.y)
        ++line;
    // The middle of a glyph divides the two sides: for one at 10 with an advance of 8, a point at
    // 13 lands before it and one at 15 goes on to the next.
    for (const TextLayout::Glyph& glyph : layout.Glyphs)
        if (glyph.Line == line && point.x < glyph.Position.x + glyph.Advance / 2)
            return glyph.Character;
    // Beyond the end of a line, the caret stops one character short of the next line's first,
    // since CaretAt() would show that one on the next line.
    return line == last ? CharacterCount() : layout.Lines[line + 1].FirstCharacter - 1;
}

void Text::BuildMesh(UiMesh& mesh) {
    const TextLayout& layout = Layout();
    const TextMesher mesher{mesh, Styled(), layout, _sprites, TopLeft(), _maxVisibleCharacters};
    // The shadow and outline have colours of their own, so the text's alpha is multiplied in: 0.5
    // on 0.5 gives 0.25. The face's colour already carries it.
    const auto faded = [&](Engine::Color color) { return color.WithAlpha(color.a * Alpha()); };
    // Added from back to front: shadow, outline, face. The shadow takes the outline's width as
    // well, to match the outlined letters.
    if (_shadowColor.a > 0)
        mesher.AddSilhouette(faded(_shadowColor), _shadowOffset, _outlineWidth, _shadowBlur);
    if (_outlineWidth > 0)
        mesher.AddSilhouette(faded(_outlineColor), {}, _outlineWidth, 0);
    mesher.AddFace(Color());
}

} // namespace Engine
