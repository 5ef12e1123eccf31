#pragma once

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/insets.h"
#include "view/layout/screen_utils.h"

namespace Engine {
class Canvas;
}

namespace TansyBrook {

/// Sets the anchors of its targets to the part of the screen that no notch or system bar covers.
class SafeAreaFitter final : public Component {
public:
    /// At once.
    void UpdateLayout() { LayOut(false); }
    /// Keeps the targets at least this many pixels from the screen's edges, until the same owner gives another offset
    /// or removes it. Both glide.
    void AddMinimalOffset(const Ref<Object>& owner, Insets offset);
    void RemoveMinimalOffset(const Ref<Object>& owner);

    /// Without one it does nothing.
    Weak<Engine::Canvas> Canvas;
    std::vector<Weak<SceneObject>> TargetTransforms;
    bool IgnoreVerticalOffsets = false;
    /// In landscape, the side opposite the notch keeps only the minimal offset.
    bool IgnoreNotchOppositeSide = false;
    /// The share of the insets that is applied.
    float OffsetFactor = 1;
    Insets MinimalOffset;

private:
    void OnEnable() override { UpdateLayout(); }
    void LateUpdate() override;
    void Forget(const Ref<Object>& owner);
    Insets CurrentInsets() const;
    void LayOut(bool isAnimated);

    std::vector<std::pair<Weak<Object>, Insets>> _offsets;
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
    Rect _safeArea;
    Vector2Int _screenSize{0};
};

} // namespace TansyBrook
