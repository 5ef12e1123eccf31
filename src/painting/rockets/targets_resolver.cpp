/*
 * Picks landing cells by pricing each centre inside the bounds of the free cells. A price
 * multiplies the free cells under the mask by two factors read from distance curves, one for the
 * view and one for the launch point. TakeNextTarget draws among the best and then marks the
 * covered cells as taken, so each call depends on the ones before it. Callers must first mark
 * cells with SetFree, since the grid starts with none free.
 */
#include "painting/rockets/targets_resolver.h"

#include "core/utils/math_utils.h"
#include "runtime/values/random.h"

namespace TansyBrook {

namespace {

/// A lower price rules a cell out.
constexpr float MinFactor = 0.01f;

// The points must be in rising order of distance. Between (0, 1) and (10, 0) a distance of 5 costs
// 0.5; past the last point its price holds, and a single point gives one price everywhere.
float PriceAt(const std::vector<PriceUnit>& curve, float distance) {
    if (curve.empty())
        throw std::invalid_argument("A rocket's price curve has no points");
    for (size_t point = 1; point < curve.size(); ++point) {
        const PriceUnit& near = curve[point - 1];
        const PriceUnit& far = curve[point];
        if (distance < far.Distance)
            return MathUtils::LerpClamp(near.Price, far.Price, near.Distance, far.Distance, distance);
    }
    return curve.back().Price;
}

/// About 1 on the edge of an ellipse with these half axes.
float NormalizedDistance(Vector2 fromCenter, Vector2 halfAxes) {
    const float distance = glm::length(fromCenter);
    // The direction is scaled by the axes to find the reach that way. With half axes (10, 5), the
    // point (10, 0) gives 1 and (0, 10) gives 2. At the centre there is no direction, and dividing
    // would give 0 / 0.
    return distance == 0 ? 0 : distance / glm::length(halfAxes * fromCenter / distance);
}

float PriceFactor(Vector2Int position, const TargetsResolver::Aim& aim, const TargetResolveParams& params) {
    const Vector2 halfView = Vector2(aim.ViewExtents) * params.ViewBoundsFactor * 0.5f;
    const float byView = PriceAt(params.ViewBoundsPrices, NormalizedDistance(position - aim.ViewCenter, halfView));
    const float byLaunch = PriceAt(params.LaunchPrices, glm::length(Vector2(position - aim.LaunchCenter)));
    // Either factor alone can rule a cell out. Two that pass can still fail together: 0.1 * 0.05
    // is 0.005, which FindBestTargets drops.
    return byView < MinFactor || byLaunch < MinFactor ? 0 : byView * byLaunch;
}

} // namespace

std::vector<Vector2Int> TargetsResolver::CellsUnder(const TargetRocketMask& mask, Vector2Int center) {
    std::vector<Vector2Int> cells;
    for (int y = 0; y < mask.Size().y; ++y) {
        for (int x = 0; x < mask.Size().x; ++x) {
            if (mask.At(x, y))
                cells.push_back(center + Vector2Int(x - mask.OffsetX(), y - mask.OffsetY()));
        }
    }
    return cells;
}

TargetsResolver::TargetsResolver(Vector2Int imageSize)
    : _size(imageSize), _free(static_cast<size_t>(imageSize.x) * imageSize.y) {}

bool TargetsResolver::Contains(Vector2Int position) const {
    return position.x >= 0 && position.y >= 0 && position.x < _size.x && position.y < _size.y;
}

bool TargetsResolver::IsFree(Vector2Int position) const {
    // The bounds test must come first, since masks near an edge ask about cells outside the
    // picture.
    return Contains(position) && _free[position.x + position.y * _size.x];
}

void TargetsResolver::SetFree(Vector2Int position, bool isFree) {
    if (Contains(position))
        _free[position.x + position.y * _size.x] = isFree;
}

TargetsResolver::Box TargetsResolver::FreeBounds() const {
    // Starts inside out, so that the first free cell sets both corners. If none is found Max.y
    // stays 0 and the result is an empty box, over which FindBestTargets does not loop.
    Box box{_size, {0, 0}};
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            if (IsFree({x, y}))
                box = {{std::min(box.Min.x, x), std::min(box.Min.y, y)}, {std::max(box.Max.x, x + 1), y + 1}};
        }
    }
    return box.Max.y == 0 ? Box() : box;
}

std::vector<TargetsResolver::Candidate> TargetsResolver::FindBestTargets(const TargetRocketMask& mask, const Aim& aim,
                                                                         const TargetResolveParams& params) const {
    const std::vector<Vector2Int> offsets = CellsUnder(mask, {0, 0});
    const Box box = FreeBounds();
    std::vector<Candidate> candidates;
    for (int y = box.Min.y; y < box.Max.y; ++y) {
        for (int x = box.Min.x; x < box.Max.x; ++x) {
            // The factor is tested before the mask is counted, which spares the inner loop for
            // cells that are too far away.
            const float factor = PriceFactor({x, y}, aim, params);
            if (factor < MinFactor)
                continue;
            int freeCells = 0;
            for (const Vector2Int& offset : offsets)
                freeCells += IsFree({x + offset.x, y + offset.y});
            // The centre itself need not be free: a factor of 0.5 with 4 free cells under the mask
            // is worth 2.
            if (freeCells > 0)
                candidates.push_back({factor * freeCells, {x, y}});
        }
    }
    // A stable sort keeps equal prices in row order, so the list is the same for the same grid.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::Price);
    return candidates;
}

Vector2Int TargetsResolver::TakeNextTarget(const TargetRocketMask& mask, const Aim& aim,
                                           const TargetResolveParams& params) {
    Random& random = Random::Shared();
    Vector2Int target;
    if (const std::vector<Candidate> candidates = FindBestTargets(mask, aim, params); candidates.empty()) {
        const Box box = FreeBounds();
        // Drawn from the bounding box, so the chosen cell may itself be taken already.
        target = {random.Range(box.Min.x, box.Max.x), random.Range(box.Min.y, box.Max.y)};
    } else {
        // With a best price of 10 and a deviation of 0.8, prices 10, 9, 8 and 5 leave three to
        // draw from. The list is sorted, so those are its first three. If no more than one
        // qualifies, the best is taken without a draw.
        const float goodEnough = candidates.front().Price * params.BestTargetPriceDeviation;
        const size_t count =
            std::ranges::count_if(candidates, [&](const Candidate& other) { return other.Price >= goodEnough; });
        target = candidates[count > 1 ? random.Index(count) : 0].Position;
    }
    for (const Vector2Int& position : CellsUnder(mask, target))
        SetFree(position, false);
    return target;
}

} // namespace TansyBrook
