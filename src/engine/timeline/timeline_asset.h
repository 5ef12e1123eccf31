// A timeline: tracks of clips and markers, read from content/Timelines/<key>.json or written in place
// (docs/timelines.md). Each director reads its own copy, since clip assets may keep what their graph made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timeline/playable.h"
#include "runtime/data/json.h"

namespace Engine {

class TimelineAsset;
class TrackAsset;

/// What a clip asset lets its clips do. Without Blending a clip plays at full weight, eases and overlaps ignored.
enum class ClipCaps {
    None = 0,
    Looping = 1,
    Extrapolation = 2,
    ClipIn = 4,
    SpeedMultiplier = 8,
    Blending = 16,
    All = 31,
};
constexpr ClipCaps operator|(ClipCaps a, ClipCaps b) {
    return static_cast<ClipCaps>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasCaps(ClipCaps caps, ClipCaps wanted) {
    return (static_cast<int>(caps) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

/// Where a clip stands before its start or after its end: nowhere, or held at its first or last frame until the next
/// clip of the track (or the end of the timeline).
enum class ClipExtrapolation { None, Hold };

/// Makes the behaviour of a clip. Its fields are the clip's settings.
class PlayableAsset : public virtual Object {
public:
    /// `owner` is the director's object.
    virtual Ref<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, const Ref<Object>& owner) = 0;
    virtual ClipCaps Caps() const { return ClipCaps::None; }
    /// The length a clip takes when the timeline gives it none.
    virtual double DefaultDuration() const { return 1; }
    /// The name a clip shows when the timeline gives it none.
    virtual std::optional<std::string> Name() const { return std::nullopt; }
};

struct TimelineClip {
    double Start = 0;
    /// The asset's default when absent.
    std::optional<double> Duration;
    double EaseIn = 0;
    double EaseOut = 0;
    /// Where in its asset the clip begins.
    double ClipIn = 0;
    double SpeedMultiplier = 1;
    ClipExtrapolation PreExtrapolation = ClipExtrapolation::None;
    ClipExtrapolation PostExtrapolation = ClipExtrapolation::None;
    std::string DisplayName;
    Ref<PlayableAsset> Asset;

    double Length() const { return Duration ? *Duration : Asset ? Asset->DefaultDuration() : 0; }
    double End() const { return Start + Length(); }
};

/// A marker's message to the receivers of its track's object.
class INotification {
public:
    /// The receiver tells the kinds apart by type; the id is for those that do not.
    virtual std::string Id() const { return {}; }

protected:
    ~INotification() = default;
};

/// Delivered when the play head passes it, or, when retroactive, when playback starts after it.
class Marker : public virtual Object {
public:
    double Time = 0;
};

enum class NotificationFlags { None = 0, Retroactive = 1, TriggerOnce = 2, TriggerInEditMode = 4 };

/// A marker that carries a notification: itself.
class NotificationMarker : public Marker, public INotification {
public:
    virtual NotificationFlags Flags() const;

    bool Retroactive = false;
    bool EmitOnce = false;
};

/// The plain signal: a marker that carries the name of its signal.
class SignalEmitter : public NotificationMarker {
public:
    std::string Id() const override { return Asset; }

    /// The signal's name, which the receiver reads.
    std::string Asset;
};

/// A component that hears the markers of the tracks bound to its object, and those of the timeline itself on the
/// director's object.
class INotificationReceiver {
public:
    virtual void OnNotify(Playable& origin, INotification& notification, Object* context) = 0;

protected:
    ~INotificationReceiver() = default;
};

/// One row of a timeline. Its name is the name of its output: what the director binds it to.
class TrackAsset : public virtual Object {
public:
    /// Every clip's behaviour, joined under one playable that the director gives the track's binding each frame.
    /// None leaves the clips to do their own work.
    virtual Ref<PlayableBehaviour> CreateMixer(PlayableGraph&, const Ref<Object>& owner, int inputCount);
    /// Runs before the graph is built.
    virtual void ProcessClips() {}
    /// The kind of object the output is bound to, or none for a track without a binding.
    virtual std::optional<TypeId> OutputType() const { return std::nullopt; }
    /// Throws when a clip's asset is not one that the track takes.
    virtual void CheckClip(const TimelineClip& clip) const;
    /// Throws when the track and the rest of the timeline do not agree; runs once every clip is checked.
    virtual void CheckTimeline(const TimelineAsset&) const {}

    std::string Name;
    bool Muted = false;
    std::vector<TimelineClip> Clips;
    std::vector<Ref<Marker>> Markers;
};

/// Clips of any asset, bound to nothing.
class PlayableTrack final : public TrackAsset {};

/// Shows its object while one of its clips is under the play head, and hides it elsewhere.
class ActivationTrack final : public TrackAsset {
public:
    enum class PostPlayback { Active, Inactive, Revert };

    Ref<PlayableBehaviour> CreateMixer(PlayableGraph&, const Ref<Object>& owner, int inputCount) override;
    std::optional<TypeId> OutputType() const override;
    void CheckClip(const TimelineClip& clip) const override;

    /// What the object becomes when the graph is destroyed.
    PostPlayback AfterPlayback = PostPlayback::Revert;
};

class ActivationPlayableAsset final : public PlayableAsset {
public:
    Ref<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, const Ref<Object>& owner) override;
};

class TimelineAsset final : public virtual Object {
public:
    /// A copy of its own of the timeline of Timelines/<key>.json.
    static Ref<TimelineAsset> Load(std::string_view key);

    /// `name` stands for the timeline in errors.
    TimelineAsset(std::string name, const Json& source);

    /// As given, or the end of the last clip or marker.
    double Duration() const;
    std::vector<Ref<TrackAsset>> Tracks;
    /// The timeline's own, which reach the director's object.
    std::vector<Ref<Marker>> Markers;
    std::string ToString() const override { return _name; }

private:
    std::string _name;
    std::optional<double> _duration;
};

} // namespace Engine
