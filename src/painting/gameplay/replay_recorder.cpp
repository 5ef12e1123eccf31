/*
 * Collects painted cells into records, first from the saved steps and then from the image's paint
 * event, and paints those records again in the same order. The image is held weakly, so it may go
 * away during a replay.
 */
#include "painting/gameplay/replay_recorder.h"

#include <map>

#include "catalogue/pictures/level_data.h"
#include "engine/game.h"
#include "painting/surface/drawable.h"
#include "runtime/tasks/time.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

ReplayRecorder::ReplayRecorder(const Ref<IDrawable>& image, const LevelData& coloring) : _image(image) {
    std::map<int, ReplayRecord> steps;
    for (const PixelSave& cell : coloring.Pixels) {
        if (cell.IsPainted && cell.StepIdx != -1)
            steps[cell.StepIdx].Segments.push_back(cell.Id);
    }
    // The map is sorted, so saved steps 2, 5 and 9 become records 0, 1 and 2.
    for (auto& [step, record] : steps)
        _replay.push_back(std::move(record));
    _image->OnFragmentPainted.Subscribe(this, [this](const PixelList& pixels, PaintContext) { Record(pixels); });
}

Task<> ReplayRecorder::PlayAsync(float duration, CancellationToken token) {
    if (!(duration > 0))
        throw std::invalid_argument("A replay needs a duration above 0");
    const size_t count = _replay.size();
    const float delay = duration / static_cast<float>(count);
    const auto frameRate = static_cast<float>(Game::Current().TargetFrameRate());
    const bool severalAFrame = frameRate > 0 && delay < 1 / frameRate;
    // For example, 1200 records in 5 s at 60 frames a second leave about 0.004 s each, less than a
    // frame, so each frame paints ceil(1200 / 300) = 4.
    const size_t batch = severalAFrame ? CeilToInt(static_cast<float>(count) / (duration * frameRate)) : 1;

    _image->Unpaint();
    for (size_t next = 0; next < count; next += batch) {
        Repaint(next, std::min(batch, count - next));
        co_await (severalAFrame ? NextFrame() : Delay(delay));
        if (token.IsCancelled() || !_image)
            break;
    }
}

void ReplayRecorder::Dispose() {
    if (_image)
        _image->OnFragmentPainted.UnsubscribeAll(this);
}

void ReplayRecorder::Record(const PixelList& pixels) {
    // An empty _lastPaintedFrame differs from every frame number, so the first call opens a record
    // and back() is valid.
    if (std::exchange(_lastPaintedFrame, Time::Frame()) != Time::Frame())
        _replay.emplace_back();
    for (const Ref<Pixel>& pixel : pixels)
        _replay.back().Segments.push_back(pixel->Id);
}

void ReplayRecorder::Repaint(size_t first, size_t count) {
    for (const ReplayRecord& record : std::span(_replay).subspan(first, count)) {
        for (const int id : record.Segments)
            _image->Paint(id, false, false, {PaintContext::SourceType::Recorder}, std::nullopt);
    }
}

} // namespace TansyBrook
