#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animation;
}

namespace TansyBrook {

/// On a tween target, reacts when an icon leaves or reaches it.
class IResourceFlowAnimation : public virtual Object {
public:
    virtual void Play(float duration) = 0;
};

/// Plays a clip, which takes its own time.
class ResourceFlowAnimation final : public Component, public IResourceFlowAnimation {
public:
    void Play(float duration) override;

    Weak<Animation> TargetAnimation;
    std::string AnimationName;
    /// Once each time the component is enabled.
    bool PlayOnce = true;

private:
    void OnEnable() override { _isPlayed = false; }

    bool _isPlayed = false;
};

} // namespace TansyBrook
