#include "bake/pictures/picture_colors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace TansyBrook {
namespace {

using ColorSet = std::unordered_set<uint32_t>;

uint32_t KeyOf(Color32 color) {
    return std::bit_cast<uint32_t>(color);
}

std::optional<Color32> ClosestNeighbour(const CellImage& image, int x, int y, const ColorSet& excluded) {
    const Color32 own = image.At(x, y);
    std::optional<Color32> closest;
    for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, image.Height - 1); ++nearY)
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, image.Width - 1); ++nearX) {
            const Color32 color = image.At(nearX, nearY);
            if (!excluded.contains(KeyOf(color)) &&
                (!closest || ColorDistance(own, color) < ColorDistance(own, *closest)))
                closest = color;
        }
    return closest;
}

} // namespace

std::vector<ColorUse> CountColors(const CellImage& image) {
    std::vector<ColorUse> uses;
    std::unordered_map<uint32_t, size_t> places;
    for (Color32 color : image.Cells) {
        if (color == CellImage::Empty)
            continue;
        const auto [place, isNew] = places.try_emplace(KeyOf(color), uses.size());
        if (isNew)
            uses.push_back({color});
        ++uses[place->second].Cells;
    }
    return uses;
}

float ColorDistance(Color32 first, Color32 second) {
    // The eye is keenest on green; it tells reds apart better among warm colours, and blues among cool ones.
    const float warmth = (first.r + second.r) / 510.0f;
    const float red = first.r - second.r, green = first.g - second.g, blue = first.b - second.b;
    return std::sqrt((2 + warmth) * red * red + 4 * green * green + (3 - warmth) * blue * blue);
}

void MergeStrayColors(CellImage& image) {
    ColorSet strays;
    for (const ColorUse& use : CountColors(image))
        if (use.Cells < MinCellsOfAColor)
            strays.insert(KeyOf(use.Color));

    // A cell in the middle of other strays waits for a later pass.
    for (bool changed = !strays.empty(); changed;) {
        changed = false;
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x) {
                if (!strays.contains(KeyOf(image.At(x, y))))
                    continue;
                if (const std::optional<Color32> color = ClosestNeighbour(image, x, y, strays)) {
                    image.At(x, y) = *color;
                    changed = true;
                }
            }
    }
}

} // namespace TansyBrook
