#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// On the painting screen's root, lets the cheats put its interface away and leave only the picture.
class DrawingScreenDisabler final : public Component {
public:
    /// Despite the name, true shows the elements.
    void Disable(bool value) const;

    std::vector<Weak<SceneObject>> Elements;
};

} // namespace TansyBrook
