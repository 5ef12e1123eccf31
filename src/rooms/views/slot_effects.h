#pragma once

#include "engine/animation/tweener.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"
#include "view/interaction/user_interaction_effect.h"

namespace TansyBrook {

/// Plays when a newly installed item comes into view.
class BuildingEffect : public Component {
public:
    virtual void Play() = 0;
    /// Done when the effect is over, or at once for an effect that does not wait.
    virtual Task<> PlayAsync() = 0;
};

/// Builds a new item up out of the floor: it grows from nothing to its size on its pivot in `Duration` seconds, a
/// little past it at the end, and starts over at each call.
class DefaultBuildingEffect final : public BuildingEffect {
public:
    void Play() override { PlayAsync(); }
    Task<> PlayAsync() override;

    float Duration = 0.5f;

private:
    void OnCreate() override { _restScale = Node()->LocalScale(); }

    Vector3 _restScale{1};
    Tweener _growth;
};

/// A hop up and back, which starts over at each call. A plain tap on a slot leaves it, and kinds made from it, out.
class BounceUserInteractionEffect : public UserInteractionEffect {
public:
    void Play() override;

    float Duration = 0.2f;
    /// How high it hops, in the object's parent's units.
    float Offset = 0.1f;

private:
    void OnCreate() override;

    Vector3 _restPosition{0};
    Vector3 _restScale{1};
    Tweener _hop;
};

/// Plays when a decoration is taken away.
class DestroyEffect : public Component {
public:
    virtual void Play() = 0;
};

} // namespace TansyBrook
