// A button that, while its clip plays, jumps the cutscene to the clip's end.
#pragma once

#include "rooms/timeline/timeline_clip_asset.h"

namespace Engine {
class Button;
}

namespace TansyBrook {

class RewindOnClickBehaviour;

class TimeControlTrack final : public TimelineTrackAsset {
public:
    void CheckClip(const Engine::TimelineClip& clip) const override;
};

class RewindOnClickAsset final : public TimelineClipAsset<RewindOnClickBehaviour> {
public:
    /// An object of the director's with a Button.
    ExposedReference Button;

protected:
    void Initialize(RewindOnClickBehaviour& behaviour) override;
};

/// Listens to the button only while the clip plays. The jump brings no skippable clip to its end, unlike a skip.
class RewindOnClickBehaviour final : public PlayableBehaviour {
public:
    void OnPlayableCreate(Playable& playable) override;
    void OnBehaviourPlay(Playable&, const FrameData&) override;
    void OnBehaviourPause(Playable&, const FrameData&) override;
    void OnClick();

    Weak<Engine::Button> Button;
    const Engine::TimelineClip* Clip = nullptr;
    Weak<PlayableDirector> director;
};

} // namespace TansyBrook
