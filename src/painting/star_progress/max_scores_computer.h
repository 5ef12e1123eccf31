#pragma once

#include <optional>
#include <vector>

#include "painting/mechanics/star_progress_def.h"

namespace TansyBrook {

class PixelImageView;

/// The best score of a picture. It splits the cells into groups of one colour that fit on a screen, and takes each to
/// be painted in one flawless stroke.
class MaxScoresComputer {
public:
    /// Row by row; none is an empty cell.
    using Cells = std::vector<std::optional<Color>>;

    MaxScoresComputer(Ref<StarProgressConfig> config, Vector2Int size, Cells cells);
    MaxScoresComputer(Ref<StarProgressConfig> config, const PixelImageView& image);

    /// The number of cells in each.
    const std::vector<int>& LinkedGroups() const { return _groups; }
    float GetMaxScores() const;
    float ComputeScoresPerLinkGroup(int count) const;

private:
    struct Group {
        Engine::Color Color;
        // The corners of its box, both inside it.
        Vector2Int Min;
        Vector2Int Max;
        int Count = 0;
    };

    int TakeGroup(Vector2Int start);
    void Fill(Group& group, Vector2Int position);
    void ExtendToMaxBounds(Group& group) const;
    bool TryTake(Group& group, Vector2Int position);
    std::optional<Color>& At(Vector2Int position) { return _ungrouped[position.x + position.y * _size.x]; }

    Ref<StarProgressConfig> _config;
    Vector2Int _size;
    /// A cell is emptied when it joins a group.
    Cells _ungrouped;
    std::vector<int> _groups;
};

} // namespace TansyBrook
