// The visibility components that play clips, through the Animation or the Animator of their object.
#pragma once

#include <string>

#include "engine/audio/sound_reference.h"
#include "runtime/tasks/task.h"
#include "ui/visibility/visibility_component.h"

namespace TansyBrook {

/// Plays one clip forwards to show and backwards to hide. It never activates its object; the caller does.
class AnimationVisibilityComponent final : public GradualVisibilityComponent {
public:
    void SetVisible(bool isVisible, bool immediately) override { SetVisibleAsync(isVisible, immediately); }
    /// Takes the clip's length, whatever the speed. A failure is logged, and the task still succeeds.
    Task<> SetVisibleAsync(bool isVisible, bool immediately);
    void Validate() const override;

    std::string ClipName;
    float ShowingSpeed = 1;
    float HidingSpeed = 1;

private:
    // The waits of the changes under way. A later show ends those of the hides, an immediate hide those of the shows.
    CancellationSource _shows;
    CancellationSource _hides;
};

/// Plays one clip to show and another to hide.
class DoubleAnimationVisibilityComponent final : public GradualVisibilityComponent {
public:
    void SetVisible(bool isVisible, bool immediately) override;
    void Validate() const override;

    /// Empty for a change without animation.
    std::string ShowingClip = "Showing";
    std::string HidingClip = "Hiding";
    SoundEventReference ShowingSoundEvent;
    SoundEventReference HidingSoundEvent;

private:
    Task<> WaitForAnimationComplete(std::string clip, bool isVisible, CancellationToken token);

    CancellationSource _wait;
};

/// Sets a boolean parameter of the animator, whose clips report the end of a change through SetVisibilityState.
class AnimatorVisibilityComponent final : public GradualVisibilityComponent {
public:
    void SetVisible(bool isVisible, bool immediately) override;
    void SetVisibilityState(VisibilityState state) { SetState(state); }
    bool IsFaded() const { return _isFaded; }
    void SetFaded() { _isFaded = true; }
    void Validate() const override;

    std::string Parameter = "IsVisible";
    SoundEventReference ShowingSoundEvent;
    SoundEventReference HidingSoundEvent;

private:
    bool _isFaded = false;
};

} // namespace TansyBrook
