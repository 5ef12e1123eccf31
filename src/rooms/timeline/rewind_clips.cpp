/*
 * Moves a cutscene to the end of a rewind clip when that clip's button is clicked. The asset
 * resolves the button through its resolver and hands it to the behaviour with the clip. The
 * behaviour takes the director when its playable is created, subscribes to the button on play and
 * unsubscribes on pause.
 */
#include "rooms/timeline/rewind_clips.h"

#include "engine/ui/controls/selectable.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TimeControlTrack, TimelineTrackAsset) {}

DESCRIBE(RewindOnClickAsset, PlayableAsset) {
    FIELD(Button);
}

DESCRIBE(RewindOnClickBehaviour, PlayableBehaviour) {}

void TimeControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<RewindOnClickAsset>())
        throw std::invalid_argument("The time control track '" + Name + "' takes only rewind clips");
}

void RewindOnClickAsset::Initialize(RewindOnClickBehaviour& behaviour) {
    behaviour.Button = Button.Resolve<Engine::Button>(Resolver);
    behaviour.Clip = TimelineClip();
}

void RewindOnClickBehaviour::OnPlayableCreate(Playable& playable) {
    director = Ref<PlayableDirector>(&playable.Graph().Director());
}

void RewindOnClickBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    if (const Ref<Engine::Button> button = Button)
        button->Clicked.Subscribe(this, &RewindOnClickBehaviour::OnClick);
}

void RewindOnClickBehaviour::OnBehaviourPause(Playable&, const FrameData&) {
    if (const Ref<Engine::Button> button = Button)
        button->Clicked.Unsubscribe(this, &RewindOnClickBehaviour::OnClick);
}

void RewindOnClickBehaviour::OnClick() {
    // With a clip from 4 s to 10 s, a click at 6 s sets the director's time to 10. Nothing happens
    // once the director is gone.
    if (const Ref<PlayableDirector> playing = director; playing && Clip)
        playing->SetTime(Clip->End());
}

} // namespace TansyBrook
