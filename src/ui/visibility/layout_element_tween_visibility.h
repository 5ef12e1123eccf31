#pragma once

#include "ui/visibility/tween_visibility.h"

namespace TansyBrook {

/// Also opens and closes the gap that its content takes in a layout: the root grows before the content shows, and
/// shrinks after it has hidden. The root is tweened even in an immediate change.
class LayoutElementTweenVisibilityComponent final : public TweenVisibilityComponent {
public:
    /// The layout element around the content; optional.
    Weak<SceneObject> Root;
    Vector2 RootMinSize{0};
    /// A root with a ContentSizeFitter returns to the size it had instead.
    Vector2 RootMaxSize{0};

private:
    Ref<SceneObject> ActivationRoot() const override { return Root ? Root : Node(); }
    void SetVisibleInternal(bool isVisible, bool immediate) override;
    void OnRootResized(bool isVisible, bool immediate);

    Tweener _rootTweener;
    Vector2 _cachedRootSize{0};
};

} // namespace TansyBrook
