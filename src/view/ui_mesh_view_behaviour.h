#pragma once

#include <cstdint>

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace TansyBrook {

class PropertyBlockColorSetter;

/// Something over the picture that has two looks: a model with a shadow for a near camera, and a flat icon for a far
/// one.
class UIMeshViewBehaviour : public Component {
public:
    enum class ViewMode : uint8_t { None, Model, Icon };

    ViewMode CurrentViewMode() const { return _mode; }
    /// The first look after being enabled shows at once; later ones cross-fade.
    void SetCurrentViewMode(ViewMode mode);

    Weak<PropertyBlockColorSetter> MeshColor;
    Weak<PropertyBlockColorSetter> ShadowColor;
    Weak<Image> Icon;

protected:
    void OnDisable() override { SetCurrentViewMode(ViewMode::None); }

private:
    void SetModelShare(float share);

    ViewMode _mode = ViewMode::None;
    Tweener _fade;
};

} // namespace TansyBrook
