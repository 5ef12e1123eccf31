// A tap on the hero itself, which its tree may react to whatever the hero is doing.
#pragma once

#include <string>

#include "engine/physics/collider_taps.h"

namespace TansyBrook {

class HeroAgent;

/// Raises Signal from the hero to itself, without arguments, when the hero's collider is tapped while its doings are
/// on; the tree decides what a tap means while the hero is busy. A tap under the interface does nothing.
class HeroTapSignalInvoker final : public Component, public Engine::IColliderTapHandler {
public:
    /// The name of the signal; without one a tap does nothing.
    std::string Signal;

    void OnColliderTap() override;

private:
    void OnCreate() override;

    Weak<HeroAgent> _agent;
};

} // namespace TansyBrook
