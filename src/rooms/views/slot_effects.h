#pragma once

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Plays when a newly installed item comes into view.
class BuildingEffect : public Component {
public:
    virtual void Play() = 0;
    /// Done when the effect is over, or at once for an effect that does not wait.
    virtual Task<> PlayAsync() = 0;
};

/// Plays when the player taps a slot or tries an item in it.
class UserInteractionEffect : public Component {
public:
    virtual void Play() = 0;
};

/// The springy kinds, which a plain tap leaves out.
class BounceUserInteractionEffect : public UserInteractionEffect {};

/// Plays when a decoration is taken away.
class DestroyEffect : public Component {
public:
    virtual void Play() = 0;
};

} // namespace TansyBrook
