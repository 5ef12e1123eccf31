#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_component.h"
#include "engine/animation/clip_state.h"
#include "runtime/tasks/task.h"
#include "runtime/values/ordered_map.h"

namespace Engine {

/// Plays named clips on its node (docs/animation.md). Deactivation stops them all. An unknown name logs an error,
/// except in HasClip and IsPlaying.
class Animation final : public AnimatedComponent {
public:
    static constexpr float DefaultFadeSeconds = 0.3f;

    bool HasClip(std::string_view name) const;
    /// Throws for an unknown name; for the Validate of components that name a clip.
    void RequireClip(std::string_view name) const;
    /// The clip's speed, time and length; empty for an unknown name.
    Ref<ClipState> State(std::string_view name);

    /// Plays the default clip.
    bool Play();
    /// Stops the other clips and plays this one from where it stands, or anew if it had run out.
    bool Play(std::string_view name);
    /// Plays the clip from its start, and ends when it has stopped playing for whatever reason.
    Task<> PlayAsync(std::string name);
    /// Like Play, but the other clips fade out while this one fades in.
    void CrossFade(std::string_view name, float seconds = DefaultFadeSeconds);
    /// Plays the clip from where it stands beside the others, and fades it to the weight.
    void Blend(std::string_view name, float weight = 1, float seconds = DefaultFadeSeconds);
    /// Stops and rewinds, leaving the pose as it is.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Applies the pose of the playing clips at once.
    void Sample() { Advance(0); }
    void Advance(float seconds) override;
    void Validate() const override;

    /// A clip may be added at any time, but not replaced once it has been used.
    OrderedMap<std::string, Ref<AnimationClip>> Clips;
    /// The first clip, when empty.
    std::string DefaultClip;
    /// Plays the default clip whenever the component is enabled.
    bool PlayAutomatically = false;

private:
    struct Slot {
        void FadeTo(float weight, float seconds);
        void Stop();

        std::string Name;
        Ref<ClipState> State;
        bool IsPlaying = false;
        float Weight = 0;
        float TargetWeight = 0;
        float FadeSecondsLeft = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    Slot* SlotOf(std::string_view name);
    bool Start(std::string_view name, float fadeSeconds);

    std::vector<Slot> _slots;
};

} // namespace Engine
