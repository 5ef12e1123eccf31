#include "bake/art/shown_outline.h"

#include <algorithm>
#include <optional>

namespace TansyBrook {
namespace {

/// Rows are taken in bands of about this many.
constexpr int BandsDown = 16;
constexpr int LeastBandHeight = 8;
/// The outline must leave out at least this share of the sprite.
constexpr double LeastSaving = 0.1;

/// The first and the last column of a band that must be drawn.
struct Span {
    int First = 0, Last = 0;
};

/// For each row, the first and last column within `margin` of a texel that shows in it or in a row within `margin`
/// above or below; none where there is no such texel.
std::vector<std::optional<Span>> ShownRows(const Bitmap& sprite, int margin) {
    std::vector<std::optional<Span>> own(static_cast<size_t>(sprite.Height));
    for (int y = 0; y < sprite.Height; ++y)
        for (int x = 0; x < sprite.Width; ++x)
            if (sprite.At(x, y).a > 0) {
                Span& span = own[y] ? *own[y] : own[y].emplace(Span{x, x});
                span.First = std::min(span.First, x), span.Last = std::max(span.Last, x);
            }
    std::vector<std::optional<Span>> rows(own.size());
    for (int y = 0; y < sprite.Height; ++y)
        for (int near = std::max(0, y - margin); near <= std::min(sprite.Height - 1, y + margin); ++near)
            if (own[near]) {
                const Span wider{std::max(0, own[near]->First - margin),
                                 std::min(sprite.Width - 1, own[near]->Last + margin)};
                Span& span = rows[y] ? *rows[y] : rows[y].emplace(wider);
                span.First = std::min(span.First, wider.First), span.Last = std::max(span.Last, wider.Last);
            }
    return rows;
}

} // namespace

std::vector<std::array<int, 3>> ShownOutline(const Bitmap& sprite, int margin) {
    const std::vector<std::optional<Span>> rows = ShownRows(sprite, margin);
    const auto shows = [](const std::optional<Span>& row) { return row.has_value(); };
    const auto firstShown = std::ranges::find_if(rows, shows);
    if (firstShown == rows.end())
        return {};
    const int top = int(firstShown - rows.begin());
    const int bottom = int(rows.rend() - std::ranges::find_if(rows.rbegin(), rows.rend(), shows));
    const int bandHeight = std::max(LeastBandHeight, (bottom - top + BandsDown - 1) / BandsDown);
    // Each band's span, and the lines between them.
    std::vector<int> lines;
    std::vector<std::optional<Span>> bands;
    for (int from = top; from < bottom; from += bandHeight) {
        lines.push_back(from);
        std::optional<Span>& band = bands.emplace_back();
        for (int y = from; y < std::min(bottom, from + bandHeight); ++y)
            if (rows[y]) {
                Span& span = band ? *band : band.emplace(*rows[y]);
                span.First = std::min(span.First, rows[y]->First), span.Last = std::max(span.Last, rows[y]->Last);
            }
    }
    lines.push_back(bottom);
    // A line reaches as far as either band beside it, so that each side of a trapezoid, running straight between
    // its two lines, keeps outside the band's span.
    std::vector<std::array<int, 3>> outline;
    for (size_t line = 0; line < lines.size(); ++line) {
        std::optional<Span> reach;
        for (const size_t band : {line - 1, line})
            if (band < bands.size() && bands[band]) {
                Span& span = reach ? *reach : reach.emplace(*bands[band]);
                span.First = std::min(span.First, bands[band]->First),
                span.Last = std::max(span.Last, bands[band]->Last);
            }
        // Between two bands that show nothing the outline narrows to a point.
        if (!reach)
            reach = Span{outline.back()[1], outline.back()[1] - 1};
        outline.push_back({lines[line], reach->First, reach->Last + 1});
    }
    double area = 0;
    for (size_t line = 0; line + 1 < outline.size(); ++line)
        area += 0.5 * (outline[line][2] - outline[line][1] + outline[line + 1][2] - outline[line + 1][1]) *
                (outline[line + 1][0] - outline[line][0]);
    if (area > (1 - LeastSaving) * sprite.Width * sprite.Height)
        return {};
    return outline;
}

} // namespace TansyBrook
