/*
 * Turns a clip's JSON into tracks and events that are fixed from then on. The constructor runs
 * Read, which checks the rows through ReadRow and ReadTrack; a JsonError from there comes out as
 * an AnimationError that names the clip. The JSON is either an asset file, found by its key, or an
 * object written where the key would stand.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

const Json::Items& ReadRow(const Json& json, std::string_view shape) {
    if (!json.IsArray() || json.AsArray().size() < 2 || json.AsArray().size() > 3 || json.AsArray()[0].AsFloat() < 0)
        throw JsonError(fmt::format("expected {}, found {}", shape, json.Dump()));
    return json.AsArray();
}

AnimationClip::Track ReadTrack(const std::string& address, const Json& keys, Ease defaultEase) {
    const bool isRelative = address.starts_with('+');
    // Used as an index, the flag is 1 or 0 and so cuts off the '+': "+Door:X" gives a relative
    // track with the address "Door:X".
    AnimationClip::Track track{address.substr(isRelative), isRelative};
    for (const Json& key : keys.AsArray()) {
        const Json::Items& row = ReadRow(key, "[time, value] or [time, value, ease]");
        track.Keys.push_back({row[0].AsFloat(), row[1], row.size() > 2 ? FromJson<Ease>(row[2]) : defaultEase});
    }
    // Read takes the last key's time as the end of the track, so there must be a key and the last
    // must be the latest. Equal times pass.
    if (track.Keys.empty() || !std::ranges::is_sorted(track.Keys, {}, &AnimationClip::Key::Time))
        throw JsonError(fmt::format("'{}' needs keys in the order of their times", address));
    return track;
}

} // namespace

DESCRIBE(AnimationClip) {
    type.Info.ConvertsObjects = true;
    CONVERTER([](const Json& json) {
        return json.IsText() ? AnimationClip::Load(json.AsText()) : New<AnimationClip>("(in place)", json);
    });
}

ASSET_LOADER(AnimationClip, {.Folder = "Clips/", .Extensions = {".json"}, .Load = [](const AssetSource& source) {
                                 return New<AnimationClip>(source.Key, Json::Parse(source.Bytes()));
                             }});

AnimationClip::AnimationClip(std::string name, const Json& source) : _name(std::move(name)) {
    try {
        Read(source);
    } catch (const JsonError& error) {
        throw AnimationError(fmt::format("Clip {}: {}", _name, error.what()));
    }
}

Ref<AnimationClip> AnimationClip::Load(std::string_view key) {
    return Assets::Current().Load<AnimationClip>(key);
}

void AnimationClip::Read(const Json& source) {
    // Looked up ahead of the loop, because the tracks may stand before it in the JSON.
    const Json* ease = source.Find("Ease");
    for (const auto& [name, value] : source.AsObject()) {
        if (name == "Tracks") {
            for (const auto& [address, keys] : value.AsObject())
                _tracks.push_back(ReadTrack(address, keys, ease ? FromJson<Ease>(*ease) : Ease::Linear));
        } else if (name == "Events") {
            for (const Json& event : value.AsArray()) {
                const Json::Items& row = ReadRow(event, "[time, command] or [time, command, argument]");
                _events.push_back({row[0].AsFloat(), row[1].AsText(), row.size() > 2 ? row[2] : Json()});
            }
        } else if (name == "Wrap") {
            _wrap = FromJson<WrapMode>(value);
        } else if (name == "Length") {
            _length = std::max(value.AsFloat(), 0.0f);
        } else if (name != "Ease") {
            throw JsonError(fmt::format("unknown member '{}'", name));
        }
    }

    // Stable, so events of the same time keep their written order. The length below relies on the
    // latest event being last.
    std::ranges::stable_sort(_events, {}, &Cue::Time);
    // A stated length can extend the clip but not cut it: with a last key at 3, a Length of 2
    // becomes 3 and a Length of 5 stays 5.
    for (const Track& track : _tracks)
        _length = std::max(_length, track.Keys.back().Time);
    if (!_events.empty())
        _length = std::max(_length, _events.back().Time);
}

} // namespace Engine
