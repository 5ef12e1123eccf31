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

bool ReadsAsWhite(Color32 color) {
    // In the terms of colour science: CIE lightness L* of 93 and more, and a CIE whiteness of 80 and more (white is
    // 100; a trace of blue looks whiter still, a trace of yellow less white).
    const auto linear = [](uint8_t channel) {
        const float value = channel / 255.0f;
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    const float red = linear(color.r), green = linear(color.g), blue = linear(color.b);
    const float x = 0.4124f * red + 0.3576f * green + 0.1805f * blue;
    const float y = 0.2126f * red + 0.7152f * green + 0.0722f * blue;
    const float z = 0.0193f * red + 0.1192f * green + 0.9505f * blue;
    const float lightness = 116 * std::cbrt(y) - 16;
    const float sum = x + y + z;
    const float whiteness = 100 * y + 800 * (0.3127f - x / sum) + 1700 * (0.3290f - y / sum);
    return lightness >= 93 && whiteness >= 80;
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
