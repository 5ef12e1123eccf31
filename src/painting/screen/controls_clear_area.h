#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

class IImagePlacement;

/// On the painting screen's root, tells the picture's camera which part of the screen its controls leave free, so that
/// every cell can be brought out from under them. Each control takes a band off the edge of the screen that it is
/// nearest to; switched off, it takes nothing.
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
