/*
 * Carries bust clips from the timeline to the busts overlay. An asset copies its settings into a
 * behaviour, whose first frame shows the bust at once or, with the director paused at runtime,
 * when it next plays. Finishing hides the bust, and destroying the playable takes down the
 * overlay. Two flags, waiting and shown, pair each subscription with its removal and each showing
 * with one hide.
 */
#include "rooms/timeline/bust_clips.h"

#include "rooms/dialogs/busts_window.h"
#include "rooms/timeline/bust_staging.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE(BustTrack, TimelineTrackAsset) {}

DESCRIBE(BustAsset, PlayableAsset) {
    FIELD(ClipCaps);
    FIELD(Position);
    FIELD(Bust);
    FIELD(Background);
    FIELD(Bubble);
}

DESCRIBE(BustBaseClipBehaviour, SkipableBehaviour) {
    ABSTRACT();
}

DESCRIBE(BustClipBehaviour, BustBaseClipBehaviour) {}

void BustTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<BustAsset>())
        throw std::invalid_argument("The bust track '" + Name + "' takes only busts");
}

void BustTrack::CheckTimeline(const Engine::TimelineAsset& timeline) const {
    CheckBustStaging(timeline, *this);
}

std::optional<std::string> BustAsset::Name() const {
    return Bust.Name() + " - " + Bust.Selected;
}

void BustAsset::Initialize(BustClipBehaviour& behaviour) {
    // The behaviour reads its start frame from this clip; without one it reports frame 0.
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour.BustData = Bust;
    behaviour.BackData = Background;
    behaviour.BubbleData = Bubble;
    behaviour.BustPosition = Position;
}

int BustBaseClipBehaviour::StartFrameOf(double seconds) {
    // 0.125 s gives 7.5 and so frame 8, while 0.375 s gives 22.5 and so frame 22.
    return RoundToInt(RoundHalfToEven(static_cast<float>(seconds) * static_cast<float>(TimelineFPS)));
}

void BustBaseClipBehaviour::ProcessFirstFrame(Playable&, const FrameData&, Object*) {
    const Ref<PlayableDirector> director = Director;
    if (!director)
        return;
    if (director->State() == Engine::PlayState::Playing) {
        Show();
    } else if (director->State() == Engine::PlayState::Paused) {
        if (!IsRuntime()) {
            Show();
        } else if (!std::exchange(_isWaitingForPlay, true)) {
            director->Played.Subscribe(this, &BustBaseClipBehaviour::ShowOnDirectorPlayed);
        }
    }
}

void BustBaseClipBehaviour::ShowOnDirectorPlayed() {
    // One showing per wait: left subscribed, the handler would run again at each later resume.
    if (const Ref<PlayableDirector> director = Director)
        director->Played.Unsubscribe(this, &BustBaseClipBehaviour::ShowOnDirectorPlayed);
    if (std::exchange(_isWaitingForPlay, false))
        Show();
}

void BustBaseClipBehaviour::Show() {
    _isShown = true;
    ShowBustWindow(*BustsWindow::CreateWindow());
}

void BustBaseClipBehaviour::OnFinish() {
    SkipableBehaviour::OnFinish();
    // Finished before it was shown, it shows nothing.
    if (std::exchange(_isWaitingForPlay, false))
        if (const Ref<PlayableDirector> director = Director)
            director->Played.Unsubscribe(this, &BustBaseClipBehaviour::ShowOnDirectorPlayed);
    // A finish may come again, when a later clip shows a bust of the same set.
    if (std::exchange(_isShown, false))
        BustsWindow::HideBust(BustData);
}

void BustBaseClipBehaviour::OnPlayableDestroy(Playable& playable) {
    SkipableBehaviour::OnPlayableDestroy(playable);
    BustsWindow::DestroyWindow();
    BustData.ReleaseAssets();
}

void BustClipBehaviour::ShowBustWindow(BustsWindow& window) {
    // Only the right side passes true here; any other position passes false.
    window.Show(BustData, BackData, BubbleData, BustPosition, BustPosition == SpeakerPosition::Right, StartFrame());
}

} // namespace TansyBrook
