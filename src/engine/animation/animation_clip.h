#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "runtime/data/json.h"
#include "runtime/objects/object.h"

namespace Engine {

/// A faulty clip, or one that does not fit the objects it is played on.
class AnimationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keyframes for members of scene objects and their components, and commands to call on the way (docs/animation.md). It
/// never changes, so players share it. A field of type Ref<AnimationClip> takes a key or a clip written in place.
class AnimationClip final : public virtual Object {
public:
    struct Key {
        float Time = 0;
        /// Its type is known only once the track is bound.
        Json Value;
        /// Of the way from the previous key to this one.
        Engine::Ease Ease = Engine::Ease::Linear;
    };
    struct Track {
        /// "Node/Path:Component.Member.part"; the path and the component may be left out.
        std::string Address;
        /// The values are added to what the member held before it was first animated.
        bool IsRelative = false;
        std::vector<Key> Keys;
    };
    struct Cue {
        float Time = 0;
        /// Of a described command, written like a track's.
        std::string Address;
        Json Argument;
    };

    /// `name` stands for the clip in errors.
    AnimationClip(std::string name, const Json& source);

    /// The clip of the file Clips/<key>.json, which is read once a game.
    static Ref<AnimationClip> Load(std::string_view key);

    float Length() const { return _length; }
    WrapMode Wrap() const { return _wrap; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In the order of their times.
    const std::vector<Cue>& Events() const { return _events; }
    std::string ToString() const override { return _name; }

private:
    void Read(const Json& source);

    std::string _name;
    float _length = 0;
    WrapMode _wrap = WrapMode::Once;
    std::vector<Track> _tracks;
    std::vector<Cue> _events;
};

} // namespace Engine
