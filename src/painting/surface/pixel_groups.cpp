/*
 * Gathers the cells by colour, orders the groups and gives them consecutive numbers, which go into
 * the cells and, as two decimal digits, into the texture. With the default order the colour with
 * the most unpainted cells comes first. Finished colours use up numbers too, but are left out of
 * PixelGroups.
 */
#include "painting/surface/pixel_groups.h"

#include <array>
#include <map>

#include "catalogue/formats/dynamic_texture.h"

namespace TansyBrook {
namespace {

struct SortPixelGroup {
    int TotalCount() const { return static_cast<int>(Pixels.size()); }
    int NotPaintedCount() const { return TotalCount() - PaintedCount; }

    PixelList Pixels;
    int PaintedCount = 0;
};

/// In the order in which the colours are first met.
std::vector<SortPixelGroup> GroupByColor(std::span<const Ref<Pixel>> pixels) {
    std::vector<SortPixelGroup> groups;
    // Colours are compared by their exact four floats, so the slightest difference makes a group
    // of its own.
    std::map<std::array<float, 4>, size_t> places;
    for (const Ref<Pixel>& pixel : pixels) {
        if (!pixel)
            continue;
        const Color color = pixel->Color;
        // The size offered here is the index that a new group is about to get; for a known colour
        // it is ignored.
        const auto [place, isNew] = places.try_emplace({color.r, color.g, color.b, color.a}, groups.size());
        SortPixelGroup& group = isNew ? groups.emplace_back() : groups[place->second];
        group.Pixels.push_back(pixel);
        group.PaintedCount += pixel->IsPainted;
    }
    return groups;
}

} // namespace

PixelGroupExtractor::PixelGroupExtractor(DynamicTexture& target, std::span<const Ref<Pixel>> pixels, SortMode sortMode,
                                         int startId)
    : ColorsCount(startId) {
    std::vector<SortPixelGroup> groups = GroupByColor(pixels);
    // Stable, so colours with equal counts stay in the order in which they were met.
    if (sortMode == SortMode::DescendingNotPaintedCount)
        std::ranges::stable_sort(groups, std::greater(), &SortPixelGroup::NotPaintedCount);

    for (const SortPixelGroup& group : groups) {
        const int id = ColorsCount++;
        const Color code = IdToColor(id);
        for (const Ref<Pixel>& pixel : group.Pixels) {
            pixel->ColorId = id;
            // Leaves red and alpha to the fill and the grid.
            target.Map(pixel->Position, code, DynamicTexture::Mapping::RG_To_GB);
        }
        if (group.NotPaintedCount() > 0)
            PixelGroups.push_back({group.Pixels.front()->Color, id, group.TotalCount(), group.PaintedCount});
    }
}

Color PixelGroupExtractor::IdToColor(int id) {
    if (id < 1 || id > MaxColorId)
        throw std::invalid_argument("Support only id in range [1;100]");
    const auto [tens, units] = std::div(id - 1, 10);
    // Number 37 becomes 36, so 0.6 in red and 0.3 in green; 100 gives 0.9 in both.
    return {static_cast<float>(units) * 0.1f, static_cast<float>(tens) * 0.1f, 0, 0};
}

} // namespace TansyBrook
