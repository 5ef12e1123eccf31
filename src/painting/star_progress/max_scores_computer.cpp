/*
 * Estimates the highest score by cutting the picture into one-colour groups and scoring each as
 * one unbroken stroke. The constructor does all the grouping, emptying cells as they are taken;
 * the score methods then just read the group sizes.
 */
#include "painting/star_progress/max_scores_computer.h"

#include "painting/surface/pixel_image_view.h"

namespace TansyBrook {
namespace {

/// The order decides which cells of a large region fit into a group.
constexpr Vector2Int NeighbourOffsets[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

MaxScoresComputer::Cells CellsOf(const PixelImageView& image) {
    MaxScoresComputer::Cells cells;
    for (const Ref<Pixel>& pixel : image.Pixels())
        cells.push_back(pixel ? std::optional(pixel->Color) : std::nullopt);
    return cells;
}

} // namespace

// A cell still filled when the scan reaches it belongs to no group yet and starts a new one.
MaxScoresComputer::MaxScoresComputer(Ref<StarProgressConfig> config, Vector2Int size, Cells cells)
    : _config(std::move(config)), _size(size), _ungrouped(std::move(cells)) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At({x, y}))
                _groups.push_back(TakeGroup({x, y}));
        }
    }
}

MaxScoresComputer::MaxScoresComputer(Ref<StarProgressConfig> config, const PixelImageView& image)
    : MaxScoresComputer(std::move(config), image.Size(), CellsOf(image)) {}

float MaxScoresComputer::GetMaxScores() const {
    float scores = 0;
    for (const int count : _groups)
        scores += ComputeScoresPerLinkGroup(count);
    return scores;
}

float MaxScoresComputer::ComputeScoresPerLinkGroup(int count) const {
    float scores = 0;
    // Cells count from 1, since both the progression and the multiplier depend on a cell's place
    // in the stroke.
    for (int cell = 1; cell <= count; ++cell)
        scores +=
            _config->ArithmeticProgression.Member(cell) * static_cast<float>(_config->GetPotentialMultiplication(cell));
    return scores;
}

int MaxScoresComputer::TakeGroup(Vector2Int start) {
    Group group{*At(start), start, start};
    Fill(group, start);
    if (_config->MaxScoresCompute.GrowLinkedGroupToMaxSize)
        ExtendToMaxBounds(group);
    // The sweep also takes cells of the colour that lie in the box but do not touch the others. It
    // takes the start cell even if a zero size limit stopped Fill at once.
    for (int y = group.Min.y; y <= group.Max.y; ++y) {
        for (int x = group.Min.x; x <= group.Max.x; ++x)
            TryTake(group, {x, y});
    }
    return group.Count;
}

void MaxScoresComputer::Fill(Group& group, Vector2Int position) {
    const Vector2Int min = glm::min(group.Min, position);
    const Vector2Int max = glm::max(group.Max, position);
    const Vector2Int limit = _config->MaxScoresCompute.MaxSize;
    // With a limit of 10, a box from 0 to 9 passes and one from 0 to 10 does not. The box grows
    // only after the cell is taken, so a refused neighbour cannot stretch it.
    if (max.x - min.x >= limit.x || max.y - min.y >= limit.y || !TryTake(group, position))
        return;
    group.Min = min;
    group.Max = max;
    for (const Vector2Int& offset : NeighbourOffsets)
        Fill(group, position + offset);
}

/// Evenly to both sides, as far as the picture allows.
void MaxScoresComputer::ExtendToMaxBounds(Group& group) const {
    for (const int axis : {0, 1}) {
        int& min = group.Min[axis];
        int& max = group.Max[axis];
        const int wanted = std::min(_config->MaxScoresCompute.MaxSize[axis], _size[axis]);
        // A box 3 to 4 that wants 5 cells goes to 2 to 5, then 1 to 5. At an edge the other side
        // grows alone; the loop ends because the wanted size never exceeds the picture.
        while (max - min + 1 < wanted) {
            if (min > 0)
                --min;
            if (max - min + 1 < wanted && max + 1 < _size[axis])
                ++max;
        }
    }
}

bool MaxScoresComputer::TryTake(Group& group, Vector2Int position) {
    if (position.x < 0 || position.y < 0 || position.x >= _size.x || position.y >= _size.y ||
        At(position) != group.Color)
        return false;
    // Emptying the cell keeps it out of later groups and stops Fill from recursing into it again.
    At(position).reset();
    ++group.Count;
    return true;
}

} // namespace TansyBrook
