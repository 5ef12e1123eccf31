/*
 * Plays keyframe clips on a scene object as part of a timeline. Each clip gets a behaviour that
 * notes where its play head stood and whether it has just run out; the track's mixer reads those
 * notes through its inputs. On each frame the mixer gathers the weighted poses and the events
 * passed since the last one in a ClipMixer, then applies them together. The clip hooks must run
 * before the mixer's ProcessFrame, which clears the notes they leave.
 */
#include "engine/timeline/animation_track.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/animation/clip_mixer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// The play head on one keyframe clip.
class AnimationClipBehaviour final : public PlayableBehaviour {
public:
    explicit AnimationClipBehaviour(Ref<AnimationClip> clip) : Clip(std::move(clip)) {}

    void OnBehaviourPlay(Playable& playable, const FrameData&) override {
        // Events are counted from where the head entered, so a clip entered at 0.3 does not bring
        // up those before 0.3.
        Previous = playable.Time();
        IsFirstStep = true;
        IsEnding = false;
    }
    // A director that pauses or stops sends Paused here, so the last pose is kept for a clip that
    // ran out during playback. One that has faded to weight 0 is left out too.
    void OnBehaviourPause(Playable& playable, const FrameData& frame) override {
        // The play head ran past the end: the mixer puts the last pose on once more.
        IsEnding = frame.EffectivePlayState == PlayState::Playing && playable.Time() >= playable.Duration() - 1e-9 &&
                   frame.Weight > 0;
        // Kept because the director has set the input's weight to 0 by the time the mixer runs.
        EndWeight = frame.Weight;
    }

    double ClipTime(double time) const { return WrapTime(time, Clip->Length(), Clip->Wrap()); }

    Ref<AnimationClip> Clip;
    double Previous = 0;
    bool IsFirstStep = true;
    bool IsEnding = false;
    /// What the clip weighed as it ended, which its last pose keeps.
    float EndWeight = 1;
};

class AnimationMixer final : public PlayableBehaviour {
public:
    void ProcessFrame(Playable& playable, const FrameData& frame, Object* output) override {
        const auto node = dynamic_cast<SceneObject*>(output);
        if (!node)
            return;
        // A ClipMixer serves one object, so a new binding, or a target that is gone, calls for a
        // new one.
        if (!_mixer || Ref<SceneObject>(_target).Get() != node) {
            _target = Ref<SceneObject>(node);
            _mixer = std::make_unique<ClipMixer>(Ref<SceneObject>(node));
        }
        bool posed = false;
        for (int input = 0; input < playable.InputCount(); ++input) {
            Playable& clip = playable.GetInput(input);
            const auto behaviour = clip.GetBehaviour<AnimationClipBehaviour>();
            if (!behaviour || !behaviour->Clip)
                continue;
            const float weight = playable.GetInputWeight(input);
            // A clip still at weight 0, as on the first frame of an ease in, is skipped with its
            // notes untouched; its first weighted frame then covers the events since it was
            // entered.
            if (weight <= 0 && !behaviour->IsEnding)
                continue;
            const double time = clip.Time();
            _mixer->AddPose(behaviour->Clip, behaviour->ClipTime(time),
                            behaviour->IsEnding ? behaviour->EndWeight : weight);
            // An evaluation puts on the pose without events, and a head that has not moved passes
            // none.
            if (frame.Evaluation == FrameEvaluation::Playback && time != behaviour->Previous)
                _mixer->AddEvents(behaviour->Clip, behaviour->Previous, time, behaviour->Clip->Wrap(),
                                  behaviour->IsFirstStep);
            behaviour->Previous = time;
            behaviour->IsFirstStep = false;
            behaviour->IsEnding = false;
            posed = true;
        }
        // With no pose gathered the object is left as it stands.
        if (posed)
            _mixer->Apply();
    }

private:
    Weak<SceneObject> _target;
    std::unique_ptr<ClipMixer> _mixer;
};

} // namespace

DESCRIBE(AnimationTrack, TrackAsset) {}

DESCRIBE(AnimationPlayableAsset, PlayableAsset) {
    FIELD(Clip);
}

Ref<PlayableBehaviour> AnimationTrack::CreateMixer(PlayableGraph&, const Ref<Object>&, int) {
    return New<AnimationMixer>();
}

std::optional<TypeId> AnimationTrack::OutputType() const {
    // The director adapts a binding written as a path to this type, and the mixer's cast in
    // ProcessFrame relies on it.
    return TypeId::Of<SceneObject>();
}

void AnimationTrack::CheckClip(const TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    const auto asset = clip.Asset.As<AnimationPlayableAsset>();
    if (!asset || !asset->Clip)
        throw AnimationError(fmt::format("The animation track '{}' takes only keyframe clips", Name));
}

Ref<PlayableBehaviour> AnimationPlayableAsset::CreatePlayable(PlayableGraph&, const Ref<Object>&) {
    return New<AnimationClipBehaviour>(Clip);
}

std::optional<std::string> AnimationPlayableAsset::Name() const {
    return Clip ? std::optional(Clip->ToString()) : std::nullopt;
}

} // namespace Engine
