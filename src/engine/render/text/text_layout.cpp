/*
 * Shapes a text once into pieces measured in ems, then lays them out for any frame. As the pieces
 * don't depend on the font size, several sizes can be tried without shaping again. Layout picks
 * the size, breaks the pieces into rows, shortens these if asked, and only then places glyphs in
 * the frame's units. Rows are ranges of indices into the pieces, and their baselines are measured
 * downwards from the top.
 */
#include "engine/render/text/text_layout.h"

#include <cmath>

#include "engine/render/text/font.h"

namespace Engine {
namespace {

/// In ems. A text given exactly its preferred size must not wrap through rounding.
constexpr float Slack = 0.002f;
constexpr char32_t EllipsisCode = 0x2026;
constexpr char32_t LongDashCode = 0x2014;

// The no-break space is not among them, so it holds words together.
bool IsBreakingSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == '\n' || code == 0x200B;
}

bool IsDash(char32_t code) {
    return code == '-' || code == 0x2013 || code == LongDashCode;
}

} // namespace

ShapedText::ShapedText(StyledText text, FontLibrary& fonts, float letterSpacing) : _source(std::move(text)) {
    const auto& characters = _source.Characters;
    // Without characters there are no pieces and no ellipsis, and Layout skips truncation.
    if (characters.empty())
        return;
    const auto fontAt = [&](size_t at) {
        return characters[at].Sprite < 0 ? &fonts.FontFor(characters[at].Code, characters[at].Style.Bold) : nullptr;
    };
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Font* font = fontAt(begin);
        const float scale = characters[begin].Style.Scale;
        end = begin + 1;
        if (!font) {
            _pieces.push_back({.Character = int(begin), .Advance = TextLayout::SpriteSize * scale, .Scale = scale});
            continue;
        }
        // Only a change of font or scale, or a sprite, ends a run. Tint, italics and underlines
        // don't, so kerning carries on across them.
        while (end < characters.size() && characters[end].Style.Scale == scale && fontAt(end) == font)
            ++end;
        ShapeRun(begin, end, *font, letterSpacing);
    }
    const Font& font = fonts.FontFor(EllipsisCode, characters.back().Style.Bold);
    const Font::Glyph dots = font.Shape({&EllipsisCode, 1}).at(0);
    _ellipsis = {.Face = &font, .Index = dots.Index, .Advance = dots.Advance};
}

void ShapedText::ShapeRun(size_t begin, size_t end, const Font& font, float letterSpacing) {
    const auto& characters = _source.Characters;
    std::u32string codes;
    // Control characters are shaped as spaces, one for one, so that a glyph's character index
    // still counts from `begin`.
    for (size_t at = begin; at < end; ++at)
        codes += std::max(characters[at].Code, U' ');
    const float scale = characters[begin].Style.Scale;
    for (const Font::Glyph& glyph : font.Shape(codes)) {
        const size_t at = begin + glyph.Character;
        const char32_t code = characters[at].Code;
        // Allows a break after the dash in "well-known" but not after the one in "-5". Both checks
        // look at the whole text, so they also work across the ends of a run.
        const bool joinsWords = IsDash(code) && at > 0 && !IsBreakingSpace(characters[at - 1].Code);
        const bool beforeLongDash = at + 1 < characters.size() && characters[at + 1].Code == LongDashCode;
        // Half the letter spacing goes before the glyph and half after: the advance grows by all
        // of it, the offset by half.
        _pieces.push_back({.Face = &font,
                           .Index = glyph.Index,
                           .Character = int(at),
                           .Advance = code == '\n' ? 0 : (glyph.Advance + letterSpacing) * scale,
                           .Offset = {(glyph.Offset.x + letterSpacing / 2) * scale, glyph.Offset.y * scale},
                           .Scale = scale,
                           .IsSpace = IsBreakingSpace(code),
                           .EndsLine = code == '\n',
                           .MayBreakAfter = (IsBreakingSpace(code) || joinsWords) && !beforeLongDash});
    }
}

// Takes pieces until one passes the width, then goes back to the last place to break. With a width
// of 5 and advances of 1, "abc def" overflows at e; the row ends after the space and is 3 wide, as
// trailing spaces don't count.
ShapedText::Row ShapedText::BreakRow(size_t begin, float width) const {
    Row row{.Begin = begin, .End = begin};
    std::optional<Row> atLastBreak;
    float pen = 0;
    while (row.End < _pieces.size()) {
        const Piece& piece = _pieces[row.End];
        pen = std::max(pen, StyleOf(piece).Indent) + piece.Advance;
        // The first piece is taken even if it is too wide, so each row moves on and BreakRows
        // comes to an end.
        if (!piece.IsSpace && pen > width + Slack && row.End > begin) {
            // Set after `atLastBreak` was copied, so only a row that had no place to break carries
            // it.
            row.SplitsWord = true;
            return atLastBreak.value_or(row);
        }
        row.Scale = row.End == begin ? piece.Scale : std::max(row.Scale, piece.Scale);
        ++row.End;
        if (!piece.IsSpace)
            row.Width = pen;
        if (piece.EndsLine)
            break;
        if (piece.MayBreakAfter)
            atLastBreak = row;
    }
    return row;
}

// Gives at least one row, empty for an empty text. A final line break adds an empty row after it.
std::vector<ShapedText::Row> ShapedText::BreakRows(const TextFrame& frame, float fontSize) const {
    const float width = frame.Wrap ? frame.Size.x / fontSize : TextFrame::Unbounded;
    std::vector<Row> rows;
    for (size_t at = 0;;) {
        Row row = BreakRow(at, width);
        row.Baseline = TextLayout::Ascent * row.Scale;
        if (!rows.empty()) {
            const float distance = row.Baseline + TextLayout::Descent * rows.back().Scale;
            // The last piece of the row above decides; a line height of its own also overrides the
            // frame's line spacing.
            const float asked = StyleOf(_pieces[at - 1]).LineHeight;
            row.Baseline = rows.back().Baseline + (asked > 0 ? asked : distance * frame.LineSpacing);
        }
        rows.push_back(row);
        at = row.End;
        if (at == _pieces.size() && (row.Begin == at || !_pieces.back().EndsLine))
            return rows;
    }
}

bool ShapedText::Fits(const TextFrame& frame, float fontSize) const {
    const Vector2 room = frame.Size / fontSize + Slack;
    return std::ranges::none_of(BreakRows(frame, fontSize), [&](const Row& row) {
        // A split word counts as not fitting, so FittingSize tries smaller text before accepting
        // one.
        return row.SplitsWord || row.Width > room.x || row.Bottom() > room.y;
    });
}

float ShapedText::FittingSize(const TextFrame& frame) const {
    float large = std::max(frame.FontSize, 0.01f);
    if (frame.MinFontSize <= 0 || frame.MinFontSize >= large || Fits(frame, large))
        return large;
    float small = frame.MinFontSize;
    // Halves the range seven times: between 10 and 42 the answer is within 0.25. `large` never
    // fits, and `small` either fits or is still the minimum, which is returned even if it is too
    // big.
    for (int step = 0; step < 7; ++step) {
        const float middle = (small + large) / 2;
        (Fits(frame, middle) ? small : large) = middle;
    }
    return small;
}

// Measures the row anew with the ellipsis counted first. The end moves only past visible pieces,
// so no space is left before the dots: with dots of 1, advances of 1 and a width of 4.5, "ab cd"
// keeps "ab" and is 3 wide.
void ShapedText::Shorten(Row& row, float width) const {
    const float dots = _ellipsis.Advance * row.Scale;
    const size_t end = row.End;
    row.End = row.Begin;
    row.Width = dots;
    row.Shortened = true;
    float pen = dots;
    for (size_t at = row.Begin; at < end && (pen += _pieces[at].Advance) <= width; ++at) {
        if (!_pieces[at].IsSpace) {
            row.End = at + 1;
            row.Width = pen;
        }
    }
}

void ShapedText::Truncate(std::vector<Row>& rows, Vector2 room) const {
    const size_t count = rows.size();
    while (rows.size() > 1 && rows.back().Bottom() > room.y)
        rows.pop_back();
    // The last row left also gets an ellipsis when rows below it were dropped, even if it is
    // narrow enough.
    for (Row& row : rows)
        if (row.Width > room.x || (&row == &rows.back() && rows.size() < count))
            Shorten(row, room.x);
}

TextLayout ShapedText::Layout(const TextFrame& frame) const {
    TextLayout layout;
    const float size = layout.FontSize = FittingSize(frame);
    const Vector2 room = frame.Size / size + Slack;
    std::vector<Row> rows = BreakRows(frame, size);
    if (frame.Ellipsis && !_pieces.empty())
        Truncate(rows, room);

    const auto indent = [](float available, float used, float share) {
        // An unbounded side has no far edge to align to, and infinity times a share of 0 would be
        // NaN. Otherwise 60 used of 100 at a share of 0.5 gives 20.
        return std::isinf(available) ? 0 : (available - used) * share;
    };
    layout.Size.y = rows.back().Bottom() * size;
    const float top = -indent(frame.Size.y, layout.Size.y, frame.Alignment.y);
    layout.Glyphs.reserve(_pieces.size() + 1);
    for (const Row& row : rows) {
        // The frame's top is at 0 and y grows upwards, so rows further down have lower values.
        const float baseline = top - row.Baseline * size;
        const float left = indent(frame.Size.x, row.Width * size, frame.Alignment.x);
        float pen = left;
        const int line = int(layout.Lines.size());
        // An empty row at the end has no piece and starts at the character count.
        const int first = row.Begin < _pieces.size() ? _pieces[row.Begin].Character : int(_source.Characters.size());
        layout.Lines.push_back({first,
                                {pen, top - row.Bottom() * size, row.Width * size,
                                 (TextLayout::Ascent + TextLayout::Descent) * row.Scale * size}});
        const auto place = [&](const Piece& piece) {
            pen = std::max(pen, left + StyleOf(piece).Indent * size);
            layout.Glyphs.push_back({piece.Face, piece.Index, piece.Character, line,
                                     Vector2(pen + piece.Offset.x * size, baseline + piece.Offset.y * size),
                                     piece.Advance * size, piece.Scale * size, piece.IsSpace});
            pen += piece.Advance * size;
        };
        for (size_t at = row.Begin; at < row.End; ++at)
            place(_pieces[at]);
        if (row.Shortened) {
            Piece dots = _ellipsis;
            // Takes the character of the piece before it, which `place` needs to look up the
            // style. The lower bound guards a first row that kept nothing.
            dots.Character = _pieces[std::max<size_t>(row.End, 1) - 1].Character;
            dots.Scale = row.Scale;
            place(dots);
        }
        layout.Size.x = std::max(layout.Size.x, row.Width * size);
        layout.Truncated |= row.Shortened;
        // A single row counts as overflowing only by its width, not its height.
        layout.Overflows |= row.Width > room.x || (rows.size() > 1 && row.Bottom() > room.y);
    }
    return layout;
}

} // namespace Engine
