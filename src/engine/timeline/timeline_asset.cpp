/*
 * Turns the JSON of a timeline into tracks, clips and markers, and supplies the activation track
 * that shows and hides an object. The parsed JSON is an asset of its own, and TimelineAsset::Load
 * builds a new set of tracks from it on each call. The constructor fills the members through the
 * type descriptions, then checks clips and tracks, so a timeline that exists has passed both
 * checks. During play, ActivationTrack puts an ActivationMixer over its clips, which reads nothing
 * of them but their weights.
 */
#include "engine/timeline/timeline_asset.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

/// The timelines' sources, read once a game; each director makes its own timeline of one.
struct TimelineSource final : virtual Object {
    explicit TimelineSource(Json json) : Json(std::move(json)) {}
    // The type is qualified because the member takes over its name inside the struct.
    Engine::Json Json;
};

/// Shows the object while any clip weighs in, and leaves it as the track says when the graph goes.
class ActivationMixer final : public PlayableBehaviour {
public:
    explicit ActivationMixer(ActivationTrack::PostPlayback after) : _after(after) {}

    void ProcessFrame(Playable& playable, const FrameData&, Object* output) override {
        const auto node = dynamic_cast<SceneObject*>(output);
        if (!node)
            return;
        // The state is taken once, before the first SetActive below; taken later, it would be the
        // mixer's own doing and Revert would have nothing to go back to.
        if (!_target) {
            _target = Ref<SceneObject>(node);
            _wasActive = node->Active();
        }
        // One weight above 0 is enough; with no inputs, or all at 0, the object is hidden.
        bool shown = false;
        for (int input = 0; input < playable.InputCount(); ++input)
            shown = shown || playable.GetInputWeight(input) > 0;
        node->SetActive(shown);
    }

    // Without a frame that had a scene object as its output, or once that object is gone, there is
    // no target and nothing is changed, whatever the track says. Revert also skips the call when
    // the object already stands as it was found.
    void OnPlayableDestroy(Playable&) override {
        const Ref<SceneObject> node = _target;
        if (!node || (_after == ActivationTrack::PostPlayback::Revert && node->Active() == _wasActive))
            return;
        node->SetActive(_after == ActivationTrack::PostPlayback::Revert
                            ? _wasActive
                            : _after == ActivationTrack::PostPlayback::Active);
    }

private:
    ActivationTrack::PostPlayback _after;
    Weak<SceneObject> _target;
    bool _wasActive = false;
};

} // namespace

DESCRIBE_ENUM(ClipCaps, None, Looping, Extrapolation, ClipIn, SpeedMultiplier, Blending, All);
DESCRIBE_ENUM(ClipExtrapolation, None, Hold);
DESCRIBE_ENUM(ActivationTrack::PostPlayback, Active, Inactive, Revert);

DESCRIBE(TimelineSource) {}

// Only parses the text. Unknown members and clips that a track does not take come to light in the
// TimelineAsset constructor.
ASSET_LOADER(TimelineSource, {.Folder = "Timelines/", .Extensions = {".json"}, .Load = [](const AssetSource& source) {
                                  return New<TimelineSource>(Json::Parse(source.Bytes()));
                              }});

DESCRIBE(PlayableAsset) {
    ABSTRACT();
}

DESCRIBE(TimelineClip) {
    FIELD(Start);
    FIELD(Duration);
    FIELD(EaseIn);
    FIELD(EaseOut);
    FIELD(ClipIn);
    FIELD(SpeedMultiplier);
    FIELD(PreExtrapolation);
    FIELD(PostExtrapolation);
    FIELD(DisplayName);
    FIELD(Asset);
}

DESCRIBE(Marker) {
    ABSTRACT();
    FIELD(Time);
}

DESCRIBE(NotificationMarker, Marker) {
    ABSTRACT();
    FIELD(Retroactive);
    FIELD(EmitOnce);
}

DESCRIBE(SignalEmitter, NotificationMarker) {
    FIELD(Asset);
}

DESCRIBE(TrackAsset) {
    ABSTRACT();
    FIELD(Name);
    FIELD(Muted);
    FIELD(Clips);
    FIELD(Markers);
}

DESCRIBE(PlayableTrack, TrackAsset) {}

DESCRIBE(ActivationTrack, TrackAsset) {
    FIELD(AfterPlayback);
}

DESCRIBE(ActivationPlayableAsset, PlayableAsset) {}

DESCRIBE(TimelineAsset) {
    type.Info.ConvertsObjects = true;
    // A text is the key of a timeline to load; anything else is read as the timeline itself, which
    // errors then call "(in place)".
    CONVERTER([](const Json& json) {
        return json.IsText() ? TimelineAsset::Load(json.AsText()) : New<TimelineAsset>("(in place)", json);
    });
}

// Builds the flags as bits: edit mode is set in every case, so a plain marker gives 4, and one
// with both Retroactive and EmitOnce gives 4 + 1 + 2 = 7.
NotificationFlags NotificationMarker::Flags() const {
    return static_cast<NotificationFlags>(static_cast<int>(NotificationFlags::TriggerInEditMode) |
                                          (Retroactive ? static_cast<int>(NotificationFlags::Retroactive) : 0) |
                                          (EmitOnce ? static_cast<int>(NotificationFlags::TriggerOnce) : 0));
}

Ref<PlayableBehaviour> TrackAsset::CreateMixer(PlayableGraph&, const Ref<Object>&, int) {
    return nullptr;
}

void TrackAsset::CheckClip(const TimelineClip& clip) const {
    if (!clip.Asset)
        throw AnimationError(fmt::format("A clip of the track '{}' has no asset", Name));
}

Ref<PlayableBehaviour> ActivationTrack::CreateMixer(PlayableGraph&, const Ref<Object>&, int) {
    return New<ActivationMixer>(AfterPlayback);
}

std::optional<TypeId> ActivationTrack::OutputType() const {
    return TypeId::Of<SceneObject>();
}

void ActivationTrack::CheckClip(const TimelineClip& clip) const {
    // The base check comes first, so the asset is known to be there when its type is asked for.
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<ActivationPlayableAsset>())
        throw AnimationError(fmt::format("The activation track '{}' takes only activation clips", Name));
}

Ref<PlayableBehaviour> ActivationPlayableAsset::CreatePlayable(PlayableGraph&, const Ref<Object>&) {
    return New<PlayableBehaviour>();
}

Ref<TimelineAsset> TimelineAsset::Load(std::string_view key) {
    return New<TimelineAsset>(std::string(key), Assets::Current().Load<TimelineSource>(key)->Json);
}

TimelineAsset::TimelineAsset(std::string name, const Json& source) : _name(std::move(name)) {
    // Members may come in any order, so nothing is checked until all of them are read.
    try {
        for (const auto& [member, value] : source.AsObject()) {
            if (member == "Tracks")
                PopulateFromJson(value, Tracks, {.RejectUnknown = true});
            else if (member == "Markers")
                PopulateFromJson(value, Markers, {.RejectUnknown = true});
            else if (member == "Duration")
                _duration = std::max(value.AsDouble(), 0.0);
            else
                throw JsonError(fmt::format("unknown member '{}'", member));
        }
        for (const Ref<TrackAsset>& track : Tracks) {
            if (!track)
                throw JsonError("a track is null");
            for (const TimelineClip& clip : track->Clips)
                track->CheckClip(clip);
        }
        // A loop of its own, because CheckTimeline may look at the other tracks, which by now are
        // known not to be null and to have valid clips.
        for (const Ref<TrackAsset>& track : Tracks)
            track->CheckTimeline(*this);
    } catch (const std::exception& error) {
        // Puts the timeline's name before whatever went wrong, as in "Timeline Intro: A clip of
        // the track 'Door' has no asset".
        throw AnimationError(fmt::format("Timeline {}: {}", _name, error.what()));
    }
}

double TimelineAsset::Duration() const {
    // A given duration wins even when clips reach beyond it, and a given 0 counts as given.
    if (_duration)
        return *_duration;
    // With a clip from 2 of length 3 and a marker at 6, the end is max(5, 6) = 6. Muted tracks
    // count too, and a timeline with nothing in it lasts 0.
    double end = 0;
    const auto reach = [&](const std::vector<Ref<Marker>>& markers) {
        for (const Ref<Marker>& marker : markers)
            end = std::max(end, marker ? marker->Time : 0);
    };
    reach(Markers);
    for (const Ref<TrackAsset>& track : Tracks) {
        for (const TimelineClip& clip : track->Clips)
            end = std::max(end, clip.End());
        reach(track->Markers);
    }
    return end;
}

} // namespace Engine
