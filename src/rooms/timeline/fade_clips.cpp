/*
 * Connects clips to UI elements and a video player named by exposed references. Each asset
 * resolves its reference when its behaviour is initialized, and the fade behaviours then copy the
 * frame's weight into the target's alpha. Targets are held weakly, so a clip whose target is gone
 * does nothing.
 */
#include "rooms/timeline/fade_clips.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(FadeCanvasGroupBehaviour, PlayableBehaviour) {}
DESCRIBE(FadeGraphicBehaviour, PlayableBehaviour) {}
DESCRIBE(PreviewVideoBehaviour, PlayableBehaviour) {}

DESCRIBE(FadeCanvasGroupAsset, PlayableAsset) {
    FIELD(Graphic);
}

DESCRIBE(FadeGraphicAsset, PlayableAsset) {
    FIELD(Graphic);
}

DESCRIBE(PreviewVideoAsset, PlayableAsset) {
    FIELD(VideoPlayer);
}

void FadeCanvasGroupAsset::Initialize(FadeCanvasGroupBehaviour& behaviour) {
    behaviour.Graphic = Graphic.Resolve<Engine::CanvasGroup>(Resolver);
}

void FadeCanvasGroupBehaviour::ProcessFrame(Playable&, const FrameData& frame, Object*) {
    if (const Ref<Engine::CanvasGroup> group = Graphic)
        group->SetAlpha(frame.Weight);
}

void FadeGraphicAsset::Initialize(FadeGraphicBehaviour& behaviour) {
    behaviour.Graphic = Graphic.Resolve<Engine::Graphic>(Resolver);
}

void FadeGraphicBehaviour::ProcessFrame(Playable&, const FrameData& frame, Object*) {
    if (const Ref<Engine::Graphic> graphic = Graphic)
        graphic->SetAlpha(frame.Weight);
}

// Reads the player that Initialize stored, so until then the base duration is given, as it is for
// a video without frames or a positive rate. 45 frames at 30 per second last 1.5 seconds.
double PreviewVideoAsset::DefaultDuration() const {
    const Ref<Engine::VideoPlayer> player = videoPlayer;
    if (!player || player->FramesPerSecond <= 0 || player->Frames.empty())
        return PlayableAsset::DefaultDuration();
    return static_cast<double>(player->Frames.size()) / player->FramesPerSecond;
}

void PreviewVideoAsset::Initialize(PreviewVideoBehaviour& behaviour) {
    videoPlayer = VideoPlayer.Resolve<Engine::VideoPlayer>(Resolver);
    behaviour.VideoPlayer = videoPlayer;
}

} // namespace TansyBrook
