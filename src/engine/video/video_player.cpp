/*
 * Turns elapsed unscaled time into a frame index on each update and shows that picture in the
 * target texture, through the target camera, or both. Prepare requests the textures, Play waits
 * for those still loading, sets the start time and shows a picture at once, and Update carries on
 * until the sequence ends or Stop clears the flag.
 */
#include "engine/video/video_player.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace Engine {

DESCRIBE(VideoPlayer, Component) {
    FIELD(Frames);
    FIELD(FramesPerSecond);
    FIELD(Loop);
    FIELD(PlayAutomatically);
    FIELD(TargetCamera);
}

void VideoPlayer::Validate() const {
    if (FramesPerSecond <= 0)
        throw std::invalid_argument("FramesPerSecond must be positive");
    for (const std::string& key : Frames)
        Assets::Current().Load<Texture>(key);
}

void VideoPlayer::Prepare() {
    // Requests only the keys past those already held, so a repeated call, such as the one in Play,
    // loads nothing twice.
    while (_loads.size() < Frames.size())
        _loads.push_back(Assets::Current().LoadAsync<Texture>(Frames[_loads.size()]));
}

bool VideoPlayer::IsPrepared() const {
    return _loads.size() == Frames.size() && std::ranges::all_of(_loads, [](const AssetHandle<Texture>& load) {
               return load.IsDone() && load.WaitForCompletion();
           });
}

void VideoPlayer::Play() {
    Prepare();
    for (const AssetHandle<Texture>& load : _loads)
        load.WaitForCompletion();
    _startTime = Time::UnscaledNow();
    _isPlaying = IsRunning() && !_loads.empty();
    Update();
}

void VideoPlayer::OnEnable() {
    if (PlayAutomatically)
        Play();
}

void VideoPlayer::Update() {
    if (!_isPlaying)
        return;
    const auto frame = SaturatingCast<size_t>((Time::UnscaledNow() - _startTime) * FramesPerSecond);
    // With 30 frames at 12 per second, 2.5 seconds give index 30: past the end, or 30 % 30 = 0
    // when looping.
    if (frame < _loads.size() || Loop)
        return Show(_loads[frame % _loads.size()].Result());
    // Stopped before the event, so that a handler may call Play again without having it undone.
    Stop();
    Ended.Raise();
}

void VideoPlayer::Show(const Ref<Texture>& frame) {
    // Copies only when the picture or the target has changed, since one picture can last many
    // updates.
    if (TargetTexture && (_shown != frame || _shownIn != TargetTexture)) {
        TargetTexture->Blit(frame);
        _shown = frame;
        _shownIn = TargetTexture;
    }
    if (!TargetCamera)
        return;
    if (!_cameraImage) {
        const Ref<SceneObject> screen = SceneObject::Create("Video", Node());
        const Ref<Canvas> canvas = screen->AddComponent<Canvas>();
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetWorldCamera(TargetCamera);
        _cameraImage = screen->AddComponent<RawImage>();
        _cameraImage->SetPreserveAspect(true);
    }
    _cameraImage->SetTexture(frame);
}

} // namespace Engine
