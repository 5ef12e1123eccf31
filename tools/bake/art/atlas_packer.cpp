#include "bake/art/atlas_packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace TansyBrook {

namespace {

/// The grid steps that a sprite and its margin take.
Vector2Int CellOf(const Bitmap& sprite) {
    return (Vector2Int(sprite.Width, sprite.Height) + 3 * AtlasPadding - 1) / AtlasPadding;
}

/// A page takes memory only once it is drawn, and few large sprites ever are, so each has a page to itself.
bool IsLarge(const Bitmap& sprite) {
    return sprite.Width * sprite.Height > 400 * 400;
}

/// How far down each column of a page is taken, in grid steps.
class Skyline {
public:
    /// Takes the highest free place for a cell, if there is one.
    std::optional<Vector2Int> Take(Vector2Int cell) {
        Vector2Int best(0, Steps);
        for (int x = 0; x + cell.x <= Steps; ++x)
            if (const int y = *std::max_element(_depths.begin() + x, _depths.begin() + x + cell.x); y < best.y)
                best = {x, y};
        if (best.y + cell.y > Steps)
            return {};
        std::fill_n(_depths.begin() + best.x, cell.x, best.y + cell.y);
        _extent = glm::max(_extent, best + cell);
        return best;
    }

    Vector2Int Extent() const { return _extent; }

private:
    static constexpr int Steps = AtlasPageSide / AtlasPadding;

    std::vector<int> _depths = std::vector<int>(Steps);
    Vector2Int _extent;
};

void DrawWithMargin(Bitmap& page, const Bitmap& sprite, PackedAtlas::Place place) {
    const Vector2Int end = (CellOf(sprite) - 1) * AtlasPadding;
    for (int y = -AtlasPadding; y < end.y; ++y)
        for (int x = -AtlasPadding; x < end.x; ++x)
            page.At(place.X + x, place.Y + y) =
                sprite.At(std::clamp(x, 0, sprite.Width - 1), std::clamp(y, 0, sprite.Height - 1));
}

} // namespace

PackedAtlas PackAtlas(std::span<const Bitmap> sprites) {
    std::vector<size_t> tallestFirst(sprites.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(),
                             [&](size_t index) { return std::pair(IsLarge(sprites[index]), sprites[index].Height); });

    PackedAtlas atlas{.Places = std::vector<PackedAtlas::Place>(sprites.size())};
    std::vector<Skyline> skylines;
    bool isPageShared = false;
    for (const size_t index : tallestFirst) {
        // Gaps on earlier pages stay empty: small sprites are the ones drawn together, so they should share a page.
        auto corner = isPageShared ? skylines.back().Take(CellOf(sprites[index])) : std::nullopt;
        isPageShared = !IsLarge(sprites[index]);
        if (!corner)
            corner = skylines.emplace_back().Take(CellOf(sprites[index]));
        const int page = std::ssize(skylines) - 1;
        atlas.Places[index] = {page, (corner.value().x + 1) * AtlasPadding, (corner.value().y + 1) * AtlasPadding};
    }

    for (const Skyline& skyline : skylines)
        atlas.Pages.emplace_back(skyline.Extent().x * AtlasPadding, skyline.Extent().y * AtlasPadding);
    for (size_t index = 0; index < sprites.size(); ++index)
        DrawWithMargin(atlas.Pages[atlas.Places[index].Page], sprites[index], atlas.Places[index]);
    return atlas;
}

} // namespace TansyBrook
