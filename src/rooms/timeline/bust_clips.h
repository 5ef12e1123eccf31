// The clips that show the characters' busts over the scene while they talk: each shows its bust from its first frame
// to its finish, and the overlay of busts lasts as long as the graph.
#pragma once

#include "rooms/dialogs/bust_data.h"
#include "rooms/dialogs/speaker_position.h"
#include "rooms/timeline/skipable_behaviour.h"
#include "rooms/timeline/timeline_clip_asset.h"

namespace TansyBrook {

class BustClipBehaviour;
class BustsWindow;

/// Bound to nothing: its clips drive the busts overlay.
class BustTrack final : public TimelineTrackAsset {
public:
    void CheckClip(const Engine::TimelineClip& clip) const override;
    /// While the content is checked: the busts and the lines are staged as a player should see them (bust_staging.h).
    void CheckTimeline(const Engine::TimelineAsset& timeline) const override;
};

class BustAsset final : public TimelineClipAsset<BustClipBehaviour> {
public:
    /// The set's name and the selected entry's: "Hedgehog - Happy".
    std::optional<std::string> Name() const override;
    Engine::ClipCaps Caps() const override { return ClipCaps; }

    /// What its clips may do; a clip stored without it may do everything.
    Engine::ClipCaps ClipCaps = Engine::ClipCaps::All;
    SpeakerPosition Position = SpeakerPosition::Left;
    BustDataWrapper Bust;
    BustBackgroundDataWrapper Background;
    BustBubbleDataWrapper Bubble;

protected:
    void Initialize(BustClipBehaviour& behaviour) override;
};

class BustBaseClipBehaviour : public SkipableBehaviour {
public:
    static constexpr int TimelineFPS = 60;

    /// The frame of the timeline, at TimelineFPS, at which a clip starting then starts; halves go to the even one.
    static int StartFrameOf(double seconds);

    BustDataWrapper BustData;

protected:
    virtual void ShowBustWindow(BustsWindow& window) = 0;
    int StartFrame() const { return Clip() ? StartFrameOf(Clip()->Start) : 0; }

    void ProcessFirstFrame(Playable&, const FrameData&, Object*) override;
    void OnFinish() override;
    void OnPlayableDestroy(Playable& playable) override;

private:
    void Show();
    void ShowOnDirectorPlayed();

    bool _isWaitingForPlay = false;
    bool _isShown = false;
};

class BustClipBehaviour final : public BustBaseClipBehaviour {
public:
    SpeakerPosition BustPosition = SpeakerPosition::Left;
    BustBackgroundDataWrapper BackData;
    BustBubbleDataWrapper BubbleData;

protected:
    void ShowBustWindow(BustsWindow& window) override;
};

} // namespace TansyBrook
