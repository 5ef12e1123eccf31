/*
 * Shows localized subtitle lines in the UI text a track is bound to. On each frame the mixer goes
 * through its inputs, lets every subtitle that carries enough weight apply itself, and empties the
 * text if no input does. The asset only passes its message key on to the behaviour.
 */
#include "rooms/timeline/subtitle_clips.h"

#include "core/service_locator.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(SubtitleDialogTrack, TimelineTrackAsset) {}

DESCRIBE(SubtitleDialogAsset, PlayableAsset) {
    FIELD(Message);
}

DESCRIBE(SubtitleDialogBehaviour, PlayableBehaviour) {}

DESCRIBE(SubtitleDialogMixer, PlayableBehaviour) {}

Ref<PlayableBehaviour> SubtitleDialogTrack::CreateMixer(PlayableGraph&, const Ref<Object>&, int) {
    return New<SubtitleDialogMixer>();
}

std::optional<TypeId> SubtitleDialogTrack::OutputType() const {
    return TypeId::Of<Engine::Text>();
}

void SubtitleDialogTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<SubtitleDialogAsset>())
        throw std::invalid_argument("The subtitle track '" + Name + "' takes only subtitle clips");
}

void SubtitleDialogAsset::Initialize(SubtitleDialogBehaviour& behaviour) {
    behaviour.Message = Message;
}

void SubtitleDialogBehaviour::Apply(Engine::Text& text) {
    // The flag limits the lookup and the write to the first call, so a Message changed afterwards
    // is not shown.
    if (std::exchange(_isApplied, true))
        return;
    text.SetText(ServiceLocatorHack::Resolve<ILocalizationService>()->Localize(Message));
}

void SubtitleDialogMixer::ProcessFrame(Playable& playable, const FrameData&, Object* output) {
    const auto text = dynamic_cast<Engine::Text*>(output);
    if (!text)
        return;
    bool isAnyActive = false;
    for (int index = 0; index < playable.InputCount(); ++index) {
        // A weight of 0.005 is passed over, while exactly 0.01 counts as active.
        if (playable.GetInputWeight(index) < WeightThresholdEpsilon)
            continue;
        isAnyActive = true;
        // Inputs are visited in index order, so when two subtitles first apply in the same frame,
        // the higher index has the last word.
        if (const auto subtitle = playable.GetInput(index).GetBehaviour<SubtitleDialogBehaviour>())
            subtitle->Apply(*text);
    }
    if (!isAnyActive)
        text->SetText({});
}

} // namespace TansyBrook
