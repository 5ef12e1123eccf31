// What a template says about an animator: its states and the transitions between them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "runtime/values/ordered_map.h"

namespace Engine {

/// A test of one parameter, written "Open", "!Open" or like "Count >= 2".
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, AtMost, AtLeast, Less, Greater };

    static AnimatorCondition FromJson(const Json& json);
    Json ToJson() const;
    bool HoldsFor(double value) const;

    std::string Parameter;
    Test Comparison = Test::NotEqual;
    float Threshold = 0;
};

struct AnimatorTransition {
    std::string To;
    /// All must hold. Taking the transition resets the triggers among them.
    std::vector<AnimatorCondition> When;
    /// The normalised time that the state must have reached; 1 for a transition without conditions.
    std::optional<float> ExitTime;
    /// Of the cross-fade, in seconds.
    float Duration = 0;
};

struct AnimatorState {
    /// A state without a clip lasts a second and leaves the pose alone.
    Ref<AnimationClip> Clip;
    /// A second clip, played in step and mixed in as the parameter goes from 0 to 1.
    Ref<AnimationClip> BlendClip;
    std::string BlendParameter;
    float Speed = 1;
    /// A parameter that multiplies the speed.
    std::string SpeedParameter;
    /// The first that applies is taken.
    std::vector<AnimatorTransition> Transitions;
    /// Kept as JSON, since each animator makes instances of its own.
    std::vector<Json> Behaviours;
};

struct AnimatorLayer {
    /// The layer starts in the first.
    OrderedMap<std::string, AnimatorState> States;
    /// Transitions from whichever state, tried before its own. One to the current state needs a trigger.
    std::vector<AnimatorTransition> AnyState;
};

} // namespace Engine
