/*
 * Times each painted batch against the batch before it and charges the whole gap to the batch's
 * first cell. The constructor subscribes to the image, and Dispose ends that if the image still
 * exists.
 */
#include "painting/screen/stats_collector.h"

#include "painting/surface/drawable.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {

StatsCollector::StatsCollector(const Ref<IDrawable>& image) : Image(image), LastPaintTime(Time::Now()) {
    image->OnFragmentPainted.Subscribe(this,
                                       [this](const PixelList& pixels, PaintContext) { OnPainted(pixels.size()); });
}

void StatsCollector::Dispose() {
    if (Image)
        Image->OnFragmentPainted.UnsubscribeAll(this);
}

void StatsCollector::OnPainted(size_t count) {
    if (count == 0)
        return;
    const float elapsed = static_cast<float>(Time::Now() - std::exchange(LastPaintTime, Time::Now()));
    const size_t before = SegmentsPaintData.size();
    SegmentsPaintData.resize(before + count, {0, std::string(Pixel::Name)});
    SegmentsPaintData[before].Time = elapsed;
    // The old mean is weighted by its cells: a mean of 3 over 2 cells, then 2 cells after 4
    // seconds, gives (4 + 6) / 4 = 2.5.
    CumulativeAverageTime =
        (elapsed + CumulativeAverageTime * static_cast<float>(before)) / static_cast<float>(before + count);
}

} // namespace TansyBrook
