#pragma once

#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

class IDrawable;

struct SegmentPaintData {
    /// Seconds since the cell before; 0 for the further cells of one stroke.
    float Time = 0;
    std::string AdditionalData;
};

/// Records how quickly the cells of one picture are painted.
class StatsCollector : public virtual Object {
public:
    explicit StatsCollector(const Ref<IDrawable>& image);
    void Dispose() override;

    const Weak<IDrawable> Image;
    double LastPaintTime;
    /// Seconds a cell.
    float CumulativeAverageTime = 0;
    std::vector<SegmentPaintData> SegmentsPaintData;

private:
    void OnPainted(size_t count);
};

} // namespace TansyBrook
