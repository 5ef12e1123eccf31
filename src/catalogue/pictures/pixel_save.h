#pragma once

#include <limits>

#include "runtime/values/math.h"

namespace TansyBrook {

/// What is kept of one cell between sittings. A default one stands in the place of an empty cell.
struct PixelSave {
    /// The id of a cell that its file did not hold whole, which fits no picture.
    static constexpr int UnreadId = std::numeric_limits<int>::min();

    /// x + y * width.
    int Id = -1;
    /// The step in which it was first painted.
    int StepIdx = -1;
    Vector2Int Position{0, 0};
    int ColorId = 0;
    bool IsPainted = false;

    bool IsPlaceholder() const { return Id == -1; }
    bool operator==(const PixelSave&) const = default;
};

} // namespace TansyBrook
