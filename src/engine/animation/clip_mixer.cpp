/*
 * Binds clips to the members of a scene object tree and writes their blended values. The first use
 * of a clip resolves its tracks and events. Posing then accumulates weighted values in channels,
 * one for each distinct member, which the tracks of different clips share. Passed events are
 * queued as pointers into the bound clips. Apply empties the accumulators, writes the results, and
 * only then calls the queued events, so commands see the new pose.
 */
#include "engine/animation/clip_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "engine/animation/member_address.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

/// How many numbers make up a value that can be interpolated; 0 for one that can only step.
int NumbersIn(const ValueType& type) {
    // Integers count as numbers too: they are mixed as floats and rounded when written.
    if (type.Kind == ValueKind::Real || type.Kind == ValueKind::Integer)
        return 1;
    if (type.Id == TypeId::Of<Vector2>())
        return 2;
    if (type.Id == TypeId::Of<Vector3>())
        return 3;
    return type.Id == TypeId::Of<Vector4>() || type.Id == TypeId::Of<Color>() ? 4 : 0;
}

// Components that the type does not have stay 0, so sums and interpolation can treat every numeric
// type as a Vector4.
Vector4 ReadNumbers(Place place) {
    Vector4 numbers(0);
    if (place.Type->GetReal)
        numbers.x = static_cast<float>(place.Type->GetReal(place.Address));
    else
        std::memcpy(&numbers.x, place.Address, NumbersIn(*place.Type) * sizeof(float));
    return numbers;
}

void WriteNumbers(Place place, Vector4 numbers) {
    if (place.Type->SetReal)
        place.Type->SetReal(place.Address, numbers.x);
    else if (place.Type->SetInteger)
        place.Type->SetInteger(place.Address, std::llrint(numbers.x));
    else
        std::memcpy(place.Address, &numbers.x, NumbersIn(*place.Type) * sizeof(float));
}

Any ReadValue(const Json& json, const ValueType* type) {
    Any value = Any::Default(type);
    JsonReading({.RejectUnknown = true}).Read(json, value.Contents());
    return value;
}

} // namespace

/// One animated member, and what the clips have asked of it since the last Apply.
struct ClipMixer::Channel {
    MemberAddress Target;
    bool IsNumeric = false;
    // The member's value when the channel was made, to which relative tracks add their keys.
    Vector4 Rest{0};
    // The sum of the weights for a numeric channel, but the greatest single weight for a stepping
    // one. Zero means that nothing has posed the member.
    float Weight = 0;
    Vector4 WeightedSum{0};
    // Points into the Steps of a bound track. It is not cleared by Apply, so it means something
    // only while Weight is above 0.
    const Any* Heaviest = nullptr;
};

struct ClipMixer::BoundTrack {
    void AddPose(float time, float weight) const {
        const auto& keys = Source->Keys;
        // The first key later than `time`, so a key exactly at `time` counts as reached. With keys
        // at 0, 1 and 2 and a time of 1, next is 2 and last is 1. Before the first key both are 0,
        // and after the last one next is the size; in both cases the nearest key is held.
        const size_t next = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Key::Time) - keys.begin();
        const size_t last = std::max<size_t>(next, 1) - 1;
        if (!Output->IsNumeric) {
            // Between equal weights the clip added last wins.
            if (weight >= Output->Weight) {
                Output->Weight = weight;
                Output->Heaviest = &Steps[last];
            }
            return;
        }
        Vector4 value = Numbers[last];
        if (next > 0 && next < keys.size()) {
            // The ease belongs to the key being approached, not to the one left behind. The
            // interpolation is unclamped so that an overshooting ease can go past that key's
            // value.
            const float progress = InverseLerp(keys[last].Time, keys[next].Time, time);
            value = LerpUnclamped(value, Numbers[next], ApplyEase(keys[next].Ease, progress));
        }
        Output->WeightedSum += value * weight;
        Output->Weight += weight;
    }

    // Borrowed from the clip, which BoundClip::Source holds on to.
    const AnimationClip::Track* Source;
    // Owned by _channels through a unique_ptr, so it stays put when that vector grows.
    Channel* Output;
    // The keys' values, in one form or the other.
    std::vector<Vector4> Numbers;
    std::vector<Any> Steps;
};

struct ClipMixer::BoundEvent {
    float Time;
    MemberAddress Command;
    Any Argument;
};

struct ClipMixer::BoundClip {
    Ref<AnimationClip> Source;
    std::vector<BoundTrack> Tracks;
    std::vector<BoundEvent> Events;
};

ClipMixer::ClipMixer(const Ref<SceneObject>& root) : _root(root) {}

ClipMixer::~ClipMixer() = default;

// Binds in a throwaway mixer. Binding only reads from the tree, so no member is changed.
void ClipMixer::Check(const Ref<SceneObject>& root, const Ref<AnimationClip>& clip) {
    if (const std::string faults = ClipMixer(root).Bind(clip); !faults.empty())
        throw AnimationError(faults);
}

void ClipMixer::AddPose(const Ref<AnimationClip>& clip, double time, float weight) {
    // Returns before binding, so a clip that never has any weight is never resolved.
    if (weight <= 0)
        return;
    for (const BoundTrack& track : Bound(clip).Tracks)
        track.AddPose(static_cast<float>(time), weight);
}

void ClipMixer::AddEvents(const Ref<AnimationClip>& clip, double from, double to, WrapMode wrap, bool isFirstStep) {
    const std::vector<BoundEvent>& events = Bound(clip).Events;
    if (events.empty())
        return;
    const double length = clip->Length();
    // The cycles below are walked forwards in time whichever way the head moved; a backward step
    // is put in order at the end.
    const auto [earlier, later] = std::minmax(from, to);
    const bool repeats = length > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
    // From one cycle early, since the end of that one is the start of the next.
    const int64_t firstCycle = repeats ? std::llround(std::floor(earlier / length)) - (earlier != 0) : 0;
    // For a looping clip of length 2 that goes from 1.5 to 4.5, the cycles are -1 to 2. An event
    // at 0.5 falls at -1.5, 0.5, 2.5 and 4.5, of which the last two are queued. From exactly 0 no
    // earlier cycle is visited, or an event at the clip's end would be called at the start.
    const int64_t lastCycle = repeats ? std::llround(std::floor(later / length)) : 0;

    const size_t alreadyDue = _dueEvents.size();
    for (int64_t cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        // Odd cycles run backwards, negative ones included, since -1 % 2 is -1.
        const bool mirrored = wrap == WrapMode::PingPong && cycle % 2 != 0;
        for (size_t index = 0; index < events.size(); ++index) {
            // Reading a mirrored cycle from the back keeps the queued times ascending, provided
            // that the clip's events are sorted by time.
            const BoundEvent& event = events[mirrored ? events.size() - 1 - index : index];
            // At a turn the mirrored cycle and its forward neighbour place the same event at the
            // same time: with a length of 2, an event at 2 falls at 2 in both cycle 0 and cycle 1.
            // Only the forward cycle counts it.
            const bool isAtTurn = mirrored && (event.Time == 0 || event.Time == length);
            const double at = static_cast<double>(cycle) * length + (mirrored ? length - event.Time : event.Time);
            // An event exactly at `from` was already queued by the step that ended there, unless
            // this is the first step.
            if (!isAtTurn && at >= earlier && at <= later && (at != from || isFirstStep))
                _dueEvents.push_back(&event);
        }
    }
    // Only what this call added is reversed; events queued earlier by other clips keep their
    // order.
    if (to < from)
        std::reverse(_dueEvents.begin() + static_cast<ptrdiff_t>(alreadyDue), _dueEvents.end());
}

void ClipMixer::Apply() {
    // A setter or an event may play another clip, which adds channels and comes back here.
    for (size_t index = 0; index < _channels.size(); ++index) {
        Channel& channel = *_channels[index];
        // Both accumulators are emptied before the write, so a nested Apply from a setter does not
        // write this channel again, and a pose added meanwhile starts from zero.
        const float weight = std::exchange(channel.Weight, 0);
        const Vector4 sum = std::exchange(channel.WeightedSum, Vector4(0));
        // A member that nothing posed keeps its present value.
        if (weight == 0)
            continue;
        Console::Guard([&] {
            channel.Target.Modify([&](Place place) {
                // Dividing by the total means that weights need not add up to 1: 10 at weight 1
                // and 20 at weight 3 give 70 / 4 = 17.5, and a lone clip at weight 0.25 still
                // writes its full value.
                channel.IsNumeric ? WriteNumbers(place, sum / weight) : channel.Heaviest->StoreIn(place);
            });
        });
    }
    // The queue is taken out first, so events queued by a command go into a fresh list instead of
    // disturbing this loop, and a nested Apply does not call these again.
    for (const BoundEvent* event : std::exchange(_dueEvents, {}))
        Console::Guard([&] { event->Command.Invoke(event->Argument); });
}

// Finds the clip's binding or makes it. A clip with faults is kept as well, with the parts that
// did bind, so its faults are logged once and not on every use.
const ClipMixer::BoundClip& ClipMixer::Bound(const Ref<AnimationClip>& clip) {
    for (const auto& bound : _clips) {
        if (bound->Source == clip)
            return *bound;
    }
    if (const std::string faults = Bind(clip); !faults.empty())
        Console::Error(fmt::format("{}: {}", _root->Path(), faults));
    return *_clips.back();
}

std::string ClipMixer::Bind(const Ref<AnimationClip>& clip) {
    // Held by pointer because _dueEvents and references returned by Bound point into it while
    // further clips may be added.
    BoundClip& bound = *_clips.emplace_back(std::make_unique<BoundClip>(BoundClip{clip}));
    std::string faults;
    // Runs one binding and notes its failure, so that one bad address does not stop the rest. The
    // faults join up as "Clip X, 'A': reason; 'B': reason".
    const auto attempt = [&](const std::string& address, auto bind) {
        try {
            bind();
        } catch (const std::exception& error) {
            faults += fmt::format("{} '{}': {}", faults.empty() ? "Clip " + clip->ToString() + "," : ";", address,
                                  error.what());
        }
    };
    for (const AnimationClip::Track& track : clip->Tracks())
        attempt(track.Address, [&] { bound.Tracks.push_back(BindTrack(track)); });
    for (const AnimationClip::Cue& event : clip->Events())
        attempt(event.Address, [&] { bound.Events.push_back(BindEvent(event)); });
    return faults;
}

ClipMixer::BoundTrack ClipMixer::BindTrack(const AnimationClip::Track& track) {
    const MemberAddress target(*_root, track.Address);
    if (!target.CanBeSet())
        throw AnimationError("it cannot be set");
    const ValueType* type = target.Leaf().Type;

    // Tracks with equal addresses, meaning the same object and the same chain of members, meet in
    // one channel; that is what lets clips blend.
    auto channel = std::ranges::find(_channels, target, &Channel::Target);
    if (channel == _channels.end()) {
        channel = _channels.insert(channel, std::make_unique<Channel>(Channel{target, NumbersIn(*type) > 0}));
        // Read only when the channel is made, so relative clips bound later build on the same base
        // and not on an already animated value.
        if ((*channel)->IsNumeric)
            target.Inspect([&](Place place) { (*channel)->Rest = ReadNumbers(place); });
    }

    BoundTrack bound{&track, channel->get()};
    if (track.IsRelative && !bound.Output->IsNumeric)
        throw AnimationError("only numbers can be relative");
    for (const AnimationClip::Key& key : track.Keys) {
        // Keys are read as the member's own type. One that throws here drops the whole track, as
        // the track is only added once it is complete.
        const Any value = ReadValue(key.Value, type);
        // With a rest value of 5, a relative key of 2 is stored as 7, so posing needs no special
        // case.
        if (bound.Output->IsNumeric)
            bound.Numbers.push_back(ReadNumbers(value.Contents()) +
                                    (track.IsRelative ? bound.Output->Rest : Vector4(0)));
        else
            bound.Steps.push_back(value);
    }
    return bound;
}

ClipMixer::BoundEvent ClipMixer::BindEvent(const AnimationClip::Cue& event) {
    const MemberAddress command(*_root, event.Address);
    if (command.Leaf().Kind != MemberKind::Command)
        throw AnimationError("it is not a command");
    // Null for a command without a parameter, in which case the event's argument is not looked at.
    const ValueType* parameter = command.Leaf().Type;
    return {event.Time, command, parameter ? ReadValue(event.Argument, parameter) : Any()};
}

} // namespace Engine
