// Clips of a plain playable track that fade a part of the UI with their weight, and one that shows the video frame
// of the play head while a cutscene is authored (docs/cutscenes.md).
#pragma once

#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/video/video_player.h"
#include "rooms/timeline/timeline_clip_asset.h"

namespace TansyBrook {

/// Sets the alpha of its canvas group to the clip's weight; the last weight stays after the clip.
class FadeCanvasGroupBehaviour final : public PlayableBehaviour {
public:
    Weak<Engine::CanvasGroup> Graphic;

private:
    void ProcessFrame(Playable&, const FrameData& frame, Object*) override;
};

class FadeCanvasGroupAsset final : public TimelineClipAsset<FadeCanvasGroupBehaviour> {
public:
    Engine::ClipCaps Caps() const override { return Engine::ClipCaps::Blending | Engine::ClipCaps::Extrapolation; }

    ExposedReference Graphic;

protected:
    void Initialize(FadeCanvasGroupBehaviour& behaviour) override;
};

/// Sets the alpha of its graphic's colour to the clip's weight; the last weight stays after the clip.
class FadeGraphicBehaviour final : public PlayableBehaviour {
public:
    Weak<Engine::Graphic> Graphic;

private:
    void ProcessFrame(Playable&, const FrameData& frame, Object*) override;
};

class FadeGraphicAsset final : public TimelineClipAsset<FadeGraphicBehaviour> {
public:
    Engine::ClipCaps Caps() const override { return Engine::ClipCaps::Blending | Engine::ClipCaps::Extrapolation; }

    ExposedReference Graphic;

protected:
    void Initialize(FadeGraphicBehaviour& behaviour) override;
};

/// Scrubs a video to the play head while a cutscene is authored; the game itself plays videos by other means, so
/// here it does nothing.
class PreviewVideoBehaviour final : public PlayableBehaviour {
public:
    Weak<Engine::VideoPlayer> VideoPlayer;
};

class PreviewVideoAsset final : public TimelineClipAsset<PreviewVideoBehaviour> {
public:
    /// The video's, once its player is known.
    double DefaultDuration() const override;

    ExposedReference VideoPlayer;
    Weak<Engine::VideoPlayer> videoPlayer;

protected:
    void Initialize(PreviewVideoBehaviour& behaviour) override;
};

} // namespace TansyBrook
