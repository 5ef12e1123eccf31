#pragma once

#include <optional>

#include "painting/view/pixel_image_controller.h"

namespace TansyBrook {

class ColorItem;
class DragTouchCircleEffect;
class IEffectsService;
class IHapticsService;
class IImagePlacement;
template <class T>
class IPalette;

/// Shows a ring of the selected colour under the finger that paints by dragging, at the same size at every zoom.
class DragPaintModeEffectsController final : public Component, public PixelImageController::IAnyActionEventHandler {
public:
    void Initialize(const Ref<IImagePlacement>& placement, const Ref<PixelImageController>& controller,
                    const Ref<IPalette<ColorItem>>& palette);
    PixelImageController::AnyActionEventData HandleAnyAction(const Ref<PointerEventData>& event) override;

private:
    void Update() override;
    void OnDestroy() override;

    void OnPaintModeChanged();
    void OnColorSwitched(std::optional<Color> color, bool);
    void StartDrag();
    void EndDrag();
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    float GetScaleCoefficient() const;
    /// The shared ring, sized for the present zoom.
    Ref<DragTouchCircleEffect> Circle();

    Inject<IEffectsService> _effects;
    Inject<IHapticsService> _haptics;
    Weak<IImagePlacement> _placement;
    Weak<PixelImageController> _controller;
    Weak<IPalette<ColorItem>> _palette;
    bool _isDragStarted = false;
    std::optional<int> _targetPointer;
};

} // namespace TansyBrook
