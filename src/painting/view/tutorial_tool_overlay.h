#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

class IImagePlacement;

/// Frames a part of the picture, dims the rest, and shows a gesture in the frame. It takes no touches.
class TutorialToolOverlay final : public Component {
public:
    /// The frame's size and middle are in cells. The gesture, which may be none, keeps its size on the screen.
    TutorialToolOverlay& Setup(Vector2 size, Vector2 offset, bool isBackgroundVisible,
                               const Ref<Template>& gesturePrefab, const Ref<IImagePlacement>& imagePlacement);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool IsVisible() const { return _isVisible; }

    Weak<SceneObject> BackgroundTransform;
    Weak<SceneObject> TargetImageTransform;
    std::vector<Weak<Component>> BackgroundImages;

private:
    void Setup() override;
    void LateUpdate() override;
    void SetVisible(bool isVisible);

    Weak<IImagePlacement> _placement;
    Weak<SceneObject> _gesture;
    Vector3 _gestureInitialScale{1};
    /// The overlay's own units in a cell.
    float _scaleMultiplier = 1;
    bool _isVisible = false;
};

} // namespace TansyBrook
