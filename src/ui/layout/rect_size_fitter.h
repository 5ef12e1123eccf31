#pragma once

#include "engine/ui/layout/layout_component.h"

namespace TansyBrook {

/// Keeps its object the size of another, wherever in the tree that one is.
class RectSizeFitter final : public LayoutComponent {
public:
    /// With none the object keeps its own size.
    Weak<SceneObject> TrackedTransform;

private:
    void OnEnable() override { Rebuild(); }
    void Update() override { Rebuild(); }
    void OnRectChanged() override { MarkDirty(); }
    void Rebuild();
};

} // namespace TansyBrook
