/*
 * A timeline clip stops its director, plays a video in full and lets the director run on. The
 * asset hands its key to the behaviour, which starts loading at once, so that the wait at the
 * clip's start is shorter. The first play of the clip pauses the director and starts a coroutine
 * that takes over the load, plays the video and disposes of the result. Destroying the playable
 * cancels that coroutine, or releases a load it never took.
 */
#include "rooms/timeline/video_clips.h"

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "view/video/skippable_video_player.h"

namespace TansyBrook {

DESCRIBE(VideoAsset, PlayableAsset) {
    FIELD(VideoKey);
}

DESCRIBE(VideoBehaviour, PlayableBehaviour) {}

std::optional<std::string> VideoAsset::Name() const {
    if (IsBlank(VideoKey))
        return "Video";
    const size_t slash = VideoKey.find_last_of("/\\");
    // The part after the last slash of either kind is shown: "cutscenes/Opening" gives "Video
    // Opening", and a key without a slash is used whole.
    return "Video " + (slash == std::string::npos ? VideoKey : VideoKey.substr(slash + 1));
}

void VideoAsset::Initialize(VideoBehaviour& behaviour) {
    behaviour.Initialize(VideoKey);
}

void VideoBehaviour::Initialize(const std::string& videoKey) {
    if (SkipableBehaviour::IsRuntime() && !IsBlank(videoKey))
        _videoInstantiationTask = AddressablesUtils::InstantiateOptimizedAsync(videoKey, nullptr, nullptr);
}

void VideoBehaviour::OnBehaviourPlay(Playable& playable, const FrameData&) {
    // The runtime test comes first, so a preview outside runtime does not use up the single play.
    if (!SkipableBehaviour::IsRuntime() || std::exchange(_isPlayed, true))
        return;
    _cancellationTokenSource.emplace();
    PlayableDirector& director = playable.Graph().Director();
    director.Pause();
    Play(Ref<PlayableDirector>(&director));
}

Task<> VideoBehaviour::Play(Weak<PlayableDirector> director) {
    // The token is copied before the first wait; nothing after a wait touches the behaviour's own
    // fields.
    const CancellationToken token = _cancellationTokenSource->Token();
    Ref<OptimizedLoadingResult> loaded;
    try {
        if (!_videoInstantiationTask)
            throw std::runtime_error("The video clip has no video to play");
        // Taking the task out of its field gives this coroutine the duty to dispose of the result,
        // so OnPlayableDestroy finds nothing to release a second time.
        loaded = co_await *std::exchange(_videoInstantiationTask, std::nullopt);
        const Ref<SceneObject> instance = loaded->Instance;
        const Ref<SkippableVideoPlayer> player = instance ? instance->GetComponent<SkippableVideoPlayer>() : nullptr;
        if (!player)
            throw std::runtime_error("The video's object has no SkippableVideoPlayer");
        co_await player->PlayAsync(token);
    } catch (const std::exception& error) {
        // Without its video the cutscene plays on.
        Log::Exception(error);
    }
    if (loaded)
        loaded->Dispose();
    // A graph destroyed meanwhile took its director's time with it.
    if (const Ref<PlayableDirector> playing = director; playing && !token.IsCancelled())
        playing->Play();
}

void VideoBehaviour::OnPlayableDestroy(Playable&) {
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    if (_videoInstantiationTask)
        Release(*std::exchange(_videoInstantiationTask, std::nullopt));
}

Task<> VideoBehaviour::Release(Task<Ref<OptimizedLoadingResult>> loading) {
    const Ref<OptimizedLoadingResult> loaded = co_await loading;
    loaded->Dispose();
}

} // namespace TansyBrook
