/*
 * Shows a tutorial gesture over the picture and keeps its size in step with the camera. The plain
 * Setup comes first, as it measures the scale that the other Setup and LateUpdate cancel out.
 */
#include "painting/view/tutorial_tool_overlay.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "painting/view/image_placement.h"
#include "runtime/types/describe.h"
#include "ui/visibility/visibility_component.h"

namespace TansyBrook {

namespace {

/// The camera distance at which a gesture's own scale is in cells.
constexpr float GestureDistance = 5;

} // namespace

DESCRIBE(TutorialToolOverlay, Component) {
    FIELD(BackgroundTransform);
    FIELD(TargetImageTransform);
    FIELD(BackgroundImages);
}

void TutorialToolOverlay::Setup() {
    // A local scale of 0.01 gives 100, so a size of 3 is stored as 300 and comes out as 3 again.
    // The x scale must not be zero and stands for both axes.
    _scaleMultiplier = 1 / Node()->LocalScale().x;
}

TutorialToolOverlay& TutorialToolOverlay::Setup(Vector2 size, Vector2 offset, bool isBackgroundVisible,
                                                const Ref<Template>& gesturePrefab,
                                                const Ref<IImagePlacement>& imagePlacement) {
    _placement = imagePlacement;
    BackgroundTransform->SetLocalPosition({offset * _scaleMultiplier, 0});
    TargetImageTransform->SetSize(size * _scaleMultiplier);
    for (const Weak<Component>& image : BackgroundImages)
        image->SetEnabled(isBackgroundVisible);

    // The field is emptied before the old gesture is destroyed, so a call without a prefab leaves
    // none.
    if (const Ref<SceneObject> previous = std::exchange(_gesture, nullptr))
        previous->Destroy();
    if (gesturePrefab) {
        _gesture = gesturePrefab->Instantiate(TargetImageTransform);
        // Taken from the fresh instance, because LateUpdate overwrites the local scale and would
        // otherwise build on its own result.
        _gestureInitialScale = _gesture->LocalScale();
        _gesture->SetLocalPosition(Vector3(0));
        _gesture->SetLocalEulerAngles(Vector3(0));
    }
    return *this;
}

void TutorialToolOverlay::LateUpdate() {
    // At distance 10 the factor is 10 / 5 = 2, so the gesture doubles as the camera backs away.
    if (_gesture && _placement)
        _gesture->SetLocalScale(_gestureInitialScale * _scaleMultiplier * _placement->CameraDistance() /
                                GestureDistance);
}

void TutorialToolOverlay::SetVisible(bool isVisible) {
    // Repeating the current state does not reach the visibility component.
    if (std::exchange(_isVisible, isVisible) != isVisible)
        Node()->GetComponent<IVisibilityComponent>()->SetVisible(isVisible, false);
}

} // namespace TansyBrook
