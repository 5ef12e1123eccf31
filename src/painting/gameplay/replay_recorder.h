#pragma once

#include <optional>
#include <vector>

#include "runtime/tasks/task.h"

namespace TansyBrook {

class IDrawable;
class LevelData;
class Pixel;

/// The ids of the cells that were painted together.
struct ReplayRecord {
    std::vector<int> Segments;
};

/// The order in which a picture was painted, kept in memory for a timelapse.
class IReplayRecorder : public virtual Object {
public:
    /// Clears the picture and paints it again over about that many seconds. Cancelling ends it normally.
    virtual Task<> PlayAsync(float duration, CancellationToken token = {}) = 0;
    /// Paints all that was recorded at once.
    virtual void Complete() = 0;
    /// Oldest first.
    virtual const std::vector<ReplayRecord>& GetReplay() const = 0;
};

/// Starts with a record for each saved step of the picture, and adds one for each frame in which cells are painted.
class ReplayRecorder final : public IReplayRecorder {
public:
    ReplayRecorder(const Ref<IDrawable>& image, const LevelData& coloring);

    Task<> PlayAsync(float duration, CancellationToken token = {}) override;
    void Complete() override { Repaint(0, _replay.size()); }
    const std::vector<ReplayRecord>& GetReplay() const override { return _replay; }
    /// Stops recording.
    void Dispose() override;

private:
    void Record(const std::vector<Ref<Pixel>>& pixels);
    void Repaint(size_t first, size_t count);

    Weak<IDrawable> _image;
    std::vector<ReplayRecord> _replay;
    std::optional<int64_t> _lastPaintedFrame;
};

} // namespace TansyBrook
