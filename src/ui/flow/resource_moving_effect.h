#pragma once

#include "camera/effects/effect.h"
#include "ui/flow/resource_flow_target.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace TansyBrook {

class IInputService;
class TimelineEffect;
class Window;

/// Where a flying icon goes among the children of its parent.
enum class SiblingMode : uint8_t { Default, AsLast, AsFirst };

/// One flying icon. The code places From and To; the template's timeline moves MovedTarget between them, and may mark
/// the arrival by calling OnCompleteInternal. An instance serves one flight and then removes itself.
class ResourceMovingEffect : public Effect {
    DESCRIBED(ResourceMovingEffect);

public:
    struct Flight {
        Weak<SceneObject> Parent;
        TansyBrook::SiblingMode SiblingMode = TansyBrook::SiblingMode::Default;
        FlightPose From;
        FlightPose To;
        /// Takes the place of To in every frame, for as long as it exists.
        Weak<SceneObject> Followed;
        bool LockInputs = false;
        /// Called once, at the arrival; not at all when the effect is removed before that.
        Callback<void()> OnComplete;
    };

    Task<> PlayAsync(Flight flight);
    /// Flies between two fixed places, within the window or else the HUD. A missing node fails the task, except between
    /// two nodes within a window, where the flight is simply over at once.
    Task<> PlayAsync(Ref<Window> window, ResourceFlowTarget from, ResourceFlowTarget to, bool lockInputs = false,
                     Callback<void()> onComplete = {});

    /// Calls the flight's OnComplete now, if it is still due.
    void ForceCompleteAction() { std::exchange(_completeAction, nullptr)(); }

    Weak<SceneObject> MovedTarget;
    Weak<SceneObject> From;
    Weak<SceneObject> To;
    /// Optional; kept on the target.
    Weak<SceneObject> Explosion;
    Weak<TimelineEffect> Director;

private:
    void InitializeInternal() override { _lifetime.Restart(); }
    void RemoveInternal() override { _lifetime.Cancel(); }
    void OnCompleteInternal() { ForceCompleteAction(); }
    void TakeOff(const Flight& flight);
    void AimAt(const FlightPose& target);

    Inject<IInputService> _inputService;
    CancellationSource _lifetime;
    Callback<void()> _completeAction;
};

/// A flying icon whose picture the caller may choose.
class ResourceRewardDropEffect final : public ResourceMovingEffect {
public:
    /// None keeps the picture it has.
    ResourceRewardDropEffect& Init(const Ref<Sprite>& iconOverride);

    Weak<Image> Icon;
};

} // namespace TansyBrook
