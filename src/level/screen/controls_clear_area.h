#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

class IImagePlacement;

/// On the painting screen's root, tells the picture's camera which part of the screen its controls leave free, so that
/// every cell can be brought out from under them. A control as wide as half the screen takes a band off the top or the
/// bottom, a narrower one a column off the side it is nearer to; switched off, it takes nothing.
class ControlsClearArea final : public Component {
public:
    void SetPlacement(const Ref<IImagePlacement>& placement) { _placement = placement; }
    /// In screen pixels from the lower left.
    Rect Area() const;

    std::vector<Weak<SceneObject>> Controls;

private:
    void LateUpdate() override;

    Weak<IImagePlacement> _placement;
};

} // namespace TansyBrook
