#pragma once

#include <optional>
#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class Sprite;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Shaped, wrapped text in its object's rectangle. Rich text knows the tags `<b>`, `<i>`, `<u>`, `<color=#RRGGBB>`,
/// `<size=48>` or `<size=120%>`, `<link=id>` and `<sprite=Icons/Gold>`. "Characters" are those that are shown, without
/// the tags.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Reshape(_text, std::move(text)); }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { Reshape(_richText, rich); }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { Reshape(_bold, bold); }
    bool Italic() const { return _italic; }
    void SetItalic(bool italic) { Reshape(_italic, italic); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Reshape(_fontSize, size); }
    /// The text shrinks down to this size to fit its rectangle; 0 keeps the size.
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size) { Reshape(_minFontSize, size); }
    /// In ems.
    float LetterSpacing() const { return _letterSpacing; }
    void SetLetterSpacing(float spacing) { Reshape(_letterSpacing, spacing); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Reshape(_lineSpacing, spacing); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { Change(_alignment, alignment); }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { Reshape(_wrap, wrap); }
    /// Cuts off what does not fit even at the smallest size.
    bool Ellipsis() const { return _ellipsis; }
    void SetEllipsis(bool ellipsis) { Change(_ellipsis, ellipsis); }

    /// At most about an eighth of the font size.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { Change(_outlineWidth, width); }
    Engine::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Engine::Color color) { Change(_outlineColor, color); }
    /// Clear for no shadow.
    Engine::Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(Engine::Color color) { Change(_shadowColor, color); }
    Vector2 ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(Vector2 offset) { Change(_shadowOffset, offset); }
    float ShadowBlur() const { return _shadowBlur; }
    void SetShadowBlur(float blur) { Change(_shadowBlur, blur); }
    /// Later characters keep their places but are not drawn; negative shows all.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { Change(_maxVisibleCharacters, count); }

    /// The text as the player reads it, without tags and inline pictures.
    std::string PlainText();
    const StyledText& Styled() { return Shaped().Source(); }
    int CharacterCount() { return int(Styled().Characters.size()); }
    /// The glyphs and lines as they stand in the rectangle. The mesh ends with a quad for each visible glyph that is
    /// not a space, in this order.
    const TextLayout& Layout();
    /// The id of the link at a point in the object's own space.
    std::optional<std::string> LinkAt(Vector2 point);
    /// A rectangle of no width and the line's height, just before a character, in the object's own space.
    Rect CaretAt(int character);
    /// The character before which a caret put at this point would stand.
    int CaretNear(Vector2 point);

    /// With no wrapping.
    float PreferredWidth() override;
    /// At the rectangle's width.
    float PreferredHeight() override;
    void Validate() const override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    template <class T>
    void Reshape(T& field, T value) {
        if (Change(field, std::move(value))) {
            _shaped.reset();
            SetLayoutDirty();
        }
    }

    /// A layout and the frame it was made for.
    struct CachedLayout {
        std::optional<TextFrame> Frame;
        TextLayout Result;
    };
    struct Shaping {
        ShapedText Glyphs;
        CachedLayout InRectangle, Unwrapped, AtWidth;
    };

    const ShapedText& Shaped();
    const TextLayout& LayoutIn(const TextFrame& frame, CachedLayout Shaping::* cache);
    TextFrame FrameOf(Vector2 size) const;
    Vector2 TopLeft() const;

    std::string _text;
    float _fontSize = 36;
    float _minFontSize = 0;
    float _letterSpacing = 0;
    float _lineSpacing = 1;
    TextAlignment _alignment = TextAlignment::Center;
    bool _richText = true;
    bool _bold = false;
    bool _italic = false;
    bool _wrap = true;
    bool _ellipsis = false;
    float _outlineWidth = 0;
    Engine::Color _outlineColor = Engine::Color::Black();
    Engine::Color _shadowColor;
    Vector2 _shadowOffset{0, -3};
    float _shadowBlur = 0;
    int _maxVisibleCharacters = -1;
    std::optional<Shaping> _shaped;
    /// The inline pictures, by their place in the styled text.
    std::vector<Ref<Sprite>> _sprites;
};

} // namespace Engine
