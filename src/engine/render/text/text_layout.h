#pragma once

#include <limits>
#include <vector>

#include "engine/render/text/rich_text.h"

namespace Engine {

class Font;
class FontLibrary;

/// The room a text is given and how it may use it.
struct TextFrame {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    Vector2 Size{Unbounded, Unbounded};
    float FontSize = 36;
    /// The text shrinks down to this size before it overflows or splits a word; 0 keeps the size.
    float MinFontSize = 0;
    /// A multiple of the normal distance between lines.
    float LineSpacing = 1;
    /// (0, 0) is upper left and (1, 1) lower right.
    Vector2 Alignment;
    bool Wrap = true;
    /// Drops what does not fit and ends the last line with an ellipsis.
    bool Ellipsis = false;

    bool operator==(const TextFrame&) const = default;
};

/// Glyphs in their places. Positions are measured from the frame's upper left corner, with y up.
struct TextLayout {
    /// A line's room above and below its baseline, in ems; chosen so that capitals and digits sit in its middle.
    static constexpr float Ascent = 0.99f;
    static constexpr float Descent = 0.23f;
    /// The side of an inline picture's box, in ems.
    static constexpr float SpriteSize = 1.15f;

    struct Glyph {
        /// None for an inline picture.
        const Font* Face = nullptr;
        uint32_t Index = 0;
        /// Index into StyledText::Characters.
        int Character = 0;
        int Line = 0;
        /// On the baseline.
        Vector2 Position;
        float Advance = 0;
        float Size = 0;
        bool IsSpace = false;
    };
    struct Line {
        int FirstCharacter = 0;
        Rect Bounds;
    };

    std::vector<Glyph> Glyphs;
    /// Never empty: an empty text has one empty line.
    std::vector<Line> Lines;
    Vector2 Size;
    float FontSize = 0;
    bool Truncated = false;
    /// It is larger than the frame.
    bool Overflows = false;
};

/// A text turned into glyphs, ready to be laid out in any frame at any size.
class ShapedText {
public:
    ShapedText() = default;
    /// `letterSpacing` is in ems. The library must outlive this and its layouts.
    ShapedText(StyledText text, FontLibrary& fonts, float letterSpacing = 0);

    const StyledText& Source() const { return _source; }
    TextLayout Layout(const TextFrame& frame) const;

private:
    /// A glyph, measured in ems of the text's own size.
    struct Piece {
        const Font* Face = nullptr;
        uint32_t Index = 0;
        int Character = 0;
        float Advance = 0;
        Vector2 Offset;
        float Scale = 1;
        bool IsSpace = false;
        bool EndsLine = false;
        bool MayBreakAfter = false;
    };
    struct Row {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        float Scale = 1;
        /// Below the top of the text.
        float Baseline = 0;
        bool SplitsWord = false;
        bool Shortened = false;

        float Bottom() const { return Baseline + TextLayout::Descent * Scale; }
    };

    const TextStyle& StyleOf(const Piece& piece) const { return _source.Characters[piece.Character].Style; }
    void ShapeRun(size_t begin, size_t end, const Font& font, float letterSpacing);
    Row BreakRow(size_t begin, float width) const;
    std::vector<Row> BreakRows(const TextFrame& frame, float fontSize) const;
    bool Fits(const TextFrame& frame, float fontSize) const;
    float FittingSize(const TextFrame& frame) const;
    void Shorten(Row& row, float width) const;
    void Truncate(std::vector<Row>& rows, Vector2 room) const;

    StyledText _source;
    std::vector<Piece> _pieces;
    Piece _ellipsis;
};

} // namespace Engine
