// The components of level objects that keep a bubble over their object for as long as a condition holds.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace TansyBrook {

class PointerBubble;

/// A pointer over its object while the object's fog-hide effect reports it visible. The level scene connects the
/// effect's visibility event to UpdateState, whose signals alternate.
class ShowBubbleWhenFogHideVisible final : public Component {
    DESCRIBED(ShowBubbleWhenFogHideVisible);

public:
    /// True shows the pointer, false closes it.
    void UpdateState(bool visible);
    bool IsShown() const { return static_cast<bool>(_bubble); }

    std::string BubblePath = "UI/Bubbles/PointerBubble/PointerBubble";

private:
    void OnCreate() override;
    void OnDisable() override { UpdateState(false); }

    Weak<SceneObject> _transform;
    Weak<PointerBubble> _bubble;
};

} // namespace TansyBrook
