#pragma once

#include "camera/effects/effect.h"

namespace Engine {
class Animation;
class CanvasGroup;
} // namespace Engine

namespace TansyBrook {

enum class VignetteVisibilityState { Hidden, Showing, Visible, Hiding };

/// Flashes the edges of the screen through the CanvasGroup of its node, and hides again by itself.
class VignetteEffect final : public Effect {
public:
    /// Does nothing until the last flash has begun to fade, and then turns it round.
    void Show();
    VignetteVisibilityState State() const { return _state; }

    float ShowDuration = 0.225f;
    float HideDuration = 0.225f;
    float VisibilityDuration = 0.1f;
    /// Optional; played with each flash.
    Weak<Engine::Animation> Animation;

private:
    void OnDisable() override { _state = VignetteVisibilityState::Hidden; }
    Task<> Flash(CancellationToken stop);

    VignetteVisibilityState _state = VignetteVisibilityState::Hidden;
    CancellationSource _flash;
};

} // namespace TansyBrook
