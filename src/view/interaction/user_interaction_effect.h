#pragma once

#include "engine/scene/component.h"

namespace TansyBrook {

/// What an object of the world does when the player taps it.
class UserInteractionEffect : public Component {
public:
    virtual void Play() = 0;
};

} // namespace TansyBrook
