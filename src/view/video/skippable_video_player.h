#pragma once

#include "engine/audio/sound_reference.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace Engine {
class TimelinePlayer;
class VideoPlayer;
} // namespace Engine

namespace TansyBrook {

class IMainScreenElementsSource;

/// Plays a video with its subtitles while the main screen's elements are hidden.
class SkippableVideoPlayer final : public Component {
public:
    /// Ends with the video, or when it is skipped, cancelled or played anew. It never fails: an error is logged. The
    /// canvas stays, for the caller to remove with the whole object.
    Task<> PlayAsync(CancellationToken token = {});
    /// Skips the rest.
    void Stop() { _operation.Cancel(); }

    Weak<VideoPlayer> Player;
    Weak<TimelinePlayer> SubtitlesPlayer;
    /// Hidden until the video starts.
    Weak<SceneObject> Canvas;
    SoundEventReference OnPlayEvent;

private:
    void OnCreate() override;
    void Begin() const;

    LazyInject<IMainScreenElementsSource> _mainScreenElements;
    CancellationSource _operation;
};

} // namespace TansyBrook
