/*
 * Wraps an animation clip in a new timeline with a single track and leaves the playing to the base
 * director. SetTimeline builds the timeline from the clip's length and wrap mode at that moment,
 * so later changes to the clip's wrap mode need another call. Advance only scales the time passed
 * on.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>

#include "engine/animation/clip_mixer.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/animation_track.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr const char* OwnTrack = "Clip";

DirectorWrapMode DirectorWrapOf(WrapMode wrap) {
    switch (wrap) {
    case WrapMode::Once: return DirectorWrapMode::None;
    case WrapMode::Hold: return DirectorWrapMode::Hold;
    case WrapMode::Loop:
    // A plain loop is enough for PingPong, because SetTimeline makes its timeline two lengths
    // long: 4 s for a clip of 2 s.
    case WrapMode::PingPong: return DirectorWrapMode::Loop;
    }
    return DirectorWrapMode::None;
}

} // namespace

DESCRIBE(TimelinePlayer, PlayableDirector) {
    ACCESSOR(Timeline);
    FIELD(Speed);
    FIELD(PlayAutomatically);
}

void TimelinePlayer::SetTimeline(const Ref<AnimationClip>& clip) {
    _clip = clip;
    if (!clip) {
        PlayableDirector::SetTimeline(nullptr);
        return;
    }
    // A clip that swings back and forth takes two lengths to come round.
    const double length = clip->Wrap() == WrapMode::PingPong ? 2.0 * clip->Length() : clip->Length();
    const auto asset = New<AnimationPlayableAsset>();
    asset->Clip = clip;
    const auto track = New<AnimationTrack>();
    track->Name = OwnTrack;
    track->Clips.push_back({.Duration = length, .Asset = asset});
    const auto timeline = New<TimelineAsset>(clip->ToString(), Json::Object({{"Duration", Json(length)}}));
    timeline->Tracks.push_back(track);
    PlayableDirector::SetTimeline(timeline);
    WrapMode = DirectorWrapOf(clip->Wrap());
    Bindings.Set(OwnTrack, "");
}

void TimelinePlayer::Advance(float seconds) {
    // A negative Speed holds the timeline still instead of running it backwards.
    PlayableDirector::Advance(seconds * std::max(Speed, 0.0f));
}

void TimelinePlayer::Validate() const {
    if (_clip)
        ClipMixer::Check(Node(), _clip);
}

void TimelinePlayer::OnEnable() {
    // Copied at each enabling, so a later change waits for the next one.
    PlayOnAwake = PlayAutomatically;
    PlayableDirector::OnEnable();
}

} // namespace Engine
