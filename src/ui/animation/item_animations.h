#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// The component that a template has named, or else the one on the owner's node.
template <class T>
Ref<T> OrOwn(const Weak<T>& named, const Component& owner) {
    return named ? Ref(named) : owner.Node()->GetComponent<T>();
}

/// Plays a clip from its start, or at a negative speed from its end. None, and no error, when there is no such clip.
Ref<ClipState> RestartClip(Animation& animation, std::string_view clip, float speed = 1);

struct AnimationItem {
    int Id = 0;
    std::string Clip;
};

/// Maps numbers to clips, so that code can name a situation and leave its look to the item's template.
class IndexAnimationItem final : public Component {
public:
    /// The first entry with the id wins; a missing entry or clip logs an error.
    void PlayAnimation(int id);

    Weak<Engine::Animation> Animation;
    std::vector<AnimationItem> AnimationItems;
};

/// Restarts one clip on request.
class PulseAnimationController final : public Component {
public:
    void Play() { RestartClip(*OrOwn(Animation, *this), Clip); }

    Weak<Engine::Animation> Animation;
    std::string Clip;
};

/// Plays a clip whenever Playing changes, so that another clip can start it with a key.
class AnimationPlayer final : public Component {
public:
    void PlayAnimationPlayer() { OrOwn(Animation, *this)->Play(Clip); }
    void Validate() const override { OrOwn(Animation, *this)->RequireClip(Clip); }

    Weak<Engine::Animation> Animation;
    std::string Clip;
    /// Clears itself after the clip's length.
    bool Playing = false;

private:
    void Update() override;

    bool _currentIsPlaying = false;
};

/// Gives a node its scale back, the first time it is asked.
class ResetAnimationItem final : public Component {
public:
    void ResetAnimation();

    /// By default its own node.
    Weak<SceneObject> TargetRect;
    Vector3 Scale{1};

private:
    bool _wasReset = false;
};

} // namespace TansyBrook
