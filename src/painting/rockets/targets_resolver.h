#pragma once

#include <vector>

#include "painting/mechanics/target_rocket_def.h"

namespace TansyBrook {

/// Chooses where rockets land. It knows which cells are free: unpainted, and not under the mask of a rocket that has
/// taken off.
class TargetsResolver {
public:
    /// Where the player is looking and painting, in cells.
    struct Aim {
        Vector2Int ViewCenter{0, 0};
        Vector2Int ViewExtents{0, 0};
        Vector2Int LaunchCenter{0, 0};
    };
    struct Candidate {
        float Price = 0;
        Vector2Int Position{0, 0};
    };

    /// The positions under a mask that is centred on a cell, row by row; some may lie outside the picture.
    static std::vector<Vector2Int> CellsUnder(const TargetRocketMask& mask, Vector2Int center);

    /// At first no cell is free.
    explicit TargetsResolver(Vector2Int imageSize = {0, 0});

    /// Ignores a position outside the picture.
    void SetFree(Vector2Int position, bool isFree);

    /// Every centre worth a rocket, the best first. Its price is the free cells under the mask, weighed by its
    /// distances from the middle of the view and from the end of the stroke.
    std::vector<Candidate> FindBestTargets(const TargetRocketMask& mask, const Aim& aim,
                                           const TargetResolveParams& params) const;
    /// Draws one of the best centres, or any cell among the free ones when none is worth it, and takes what its mask
    /// covers out of the free cells.
    Vector2Int TakeNextTarget(const TargetRocketMask& mask, const Aim& aim, const TargetResolveParams& params);

private:
    /// `Max` is exclusive.
    struct Box {
        Vector2Int Min{0, 0};
        Vector2Int Max{0, 0};
    };

    bool Contains(Vector2Int position) const;
    bool IsFree(Vector2Int position) const;
    Box FreeBounds() const;

    Vector2Int _size;
    std::vector<char> _free;
};

} // namespace TansyBrook
