// A full-screen video that the cutscene waits for: loaded as the graph is built, played when its clip starts.
#pragma once

#include <optional>
#include <string>

#include "rooms/timeline/skip_control.h"
#include "rooms/timeline/timeline_clip_asset.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class OptimizedLoadingResult;
class VideoBehaviour;

/// Sits on the game control track. Its key names a template with a SkippableVideoPlayer.
class VideoAsset final : public TimelineClipAsset<VideoBehaviour>, public IOutsideSkipSpans {
public:
    std::optional<std::string> Name() const override;
    std::string_view Change() const override { return "holds the cutscene for a video"; }

    std::string VideoKey;

protected:
    void Initialize(VideoBehaviour& behaviour) override;
};

/// Pauses the director while the video plays, once for each graph, and plays it on when the video ends or is skipped.
class VideoBehaviour final : public PlayableBehaviour {
public:
    /// Starts loading the video's object.
    void Initialize(const std::string& videoKey);

    void OnBehaviourPlay(Playable& playable, const FrameData&) override;
    void OnPlayableDestroy(Playable&) override;

private:
    Task<> Play(Weak<PlayableDirector> director);
    /// A video loaded for a clip that never played.
    static Task<> Release(Task<Ref<OptimizedLoadingResult>> loading);

    std::optional<Task<Ref<OptimizedLoadingResult>>> _videoInstantiationTask;
    bool _isPlayed = false;
    std::optional<CancellationSource> _cancellationTokenSource;
};

} // namespace TansyBrook
